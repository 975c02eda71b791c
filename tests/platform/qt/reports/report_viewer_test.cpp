// A report with a chart drawn offscreen: into a picture, into a PDF file,
// and in a window of the main frame through its viewer control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>

#include "platform/forms/application.h"
#include "platform/qt/main_frame.h"
#include "platform/qt/report_painter.h"
#include "platform/qt/report_viewer.h"
#include "../picture_folder.h"

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "report_viewer_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}


std::shared_ptr<const reports::Document> chartReport() {
    auto document = std::make_shared<reports::Document>();
    document->title = "Curva granulometrica - PROVA";
    reports::Page& page = document->newPage();
    page.text("CURVA GRANULOMETRICA", reports::TextStyle::Title, reports::Align::Center);
    reports::Table table;
    table.header = {"Rapporto a/c", "Acqua (l/m³)", "Cemento (kg/m³)", "Aggregati (kg/m³)"};
    table.rows = {{"0,45", "185", "380", "1820"}};
    page.table(table);
    reports::Chart chart;
    chart.title = "Passante cumulativo";
    chart.x = {"Apertura dei vagli (mm)", 0.063, 160, true};
    chart.y = {"Passante (%)", 0, 100, false};
    reports::Series ideal{"Curva ideale (Fuller)", {}, reports::LineStyle::Dashed, false};
    reports::Series real{"Curva combinata", {}, reports::LineStyle::Solid, true};
    for (double d : {0.063, 0.125, 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 31.5, 63.0, 160.0}) {
        const double p = std::min(100.0, 100 * std::sqrt(d / 31.5));
        ideal.points.push_back({d, p});
        real.points.push_back({d, std::min(100.0, p * 0.9 + 4)});
    }
    chart.series = {ideal, real};
    page.chart(chart);
    // Enough rows to run over the sheet: the table goes on with its heading.
    reports::Table sieves;
    sieves.header = {"Vagli(mm)", "Ideale", "Combinata", "Scarto %"};
    for (int i = 0; i < 40; ++i) sieves.rows.push_back({std::to_string(i), "1", "2", "1"});
    page.table(sieves);
    return document;
}

int colouredPixels(const QImage& image, bool (*match)(QRgb)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y))) ++n;
    return n;
}

// The viewer widget among the frame's children (the widgets carry no
// meta-object of their own, so no qobject_cast).
qtui::ReportViewer* viewerIn(const QWidget& frame) {
    for (QWidget* child : frame.findChildren<QWidget*>())
        if (auto* viewer = dynamic_cast<qtui::ReportViewer*>(child)) return viewer;
    return nullptr;
}

bool reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }
bool bluish(QRgb c) { return qBlue(c) > 120 && qRed(c) < 80 && qGreen(c) < 120; }
bool dark(QRgb c) { return qGray(c) < 80; }

TEST(ReportViewer, ChartReportDrawsIntoAPictureAndAPdf) {
    ensureApplication();
    const auto document = chartReport();
    const std::vector<qtui::Sheet> sheets = qtui::layoutSheets(*document);
    ASSERT_EQ(sheets.size(), 2u);  // the long table runs over

    const QImage image = qtui::renderSheet(sheets[0], 100);
    const qttest::PictureFolder folder;
    const QString png = folder.filePath("korvane_report_chart.png");
    ASSERT_TRUE(image.save(png, "PNG"));
    std::cout << "report picture: " << png.toStdString() << "\n";
    EXPECT_GT(colouredPixels(image, reddish), 150) << "ideal curve";
    EXPECT_GT(colouredPixels(image, bluish), 150) << "combined curve";
    EXPECT_GT(colouredPixels(image, dark), 2000) << "texts and table";

    const QString pdf = folder.filePath("korvane_report_chart.pdf");
    QFile::remove(pdf);
    ASSERT_TRUE(qtui::writePdf(*document, pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 5000);
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

class FrameModel : public forms::Window {
public:
    FrameModel() : forms::Window("frmMDI") {
        mdiFrame = true;
        mdiChild = false;
        width = 15045;
        height = 9930;
    }
};

class SheetWindow : public forms::Window {
public:
    SheetWindow() : forms::Window("frmStampaProva") {
        caption = "Informazioni Riepilogative";
        width = 12000;
        height = 8000;
        forms::Control& viewer = add(forms::ControlKind::Report, "CRViewer1");
        viewer.report = chartReport();
        viewer.zoom = 75;
    }
};

TEST(ReportViewer, WindowModelShowsItsDocumentInTheViewer) {
    ensureApplication();
    forms::app().reset();
    forms::app().registerForm("frmMDI", [] { return std::make_unique<FrameModel>(); });
    forms::app().registerForm("frmStampaProva", [] { return std::make_unique<SheetWindow>(); });
    {
        forms::Window& frameModel = forms::form("frmMDI");
        qtui::MainFrame frame(frameModel);
        frame.show();
        forms::app().runEvent([] { forms::form("frmStampaProva").show(); });
        QApplication::processEvents();

        auto* viewer = viewerIn(frame);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->document(), forms::form("frmStampaProva").control("CRViewer1").report.get());
        EXPECT_EQ(viewer->sheetCount(), 2);
        // The viewer fills its window, and a resize brings back the sheet's zoom.
        QWidget* window = viewer->parentWidget();
        EXPECT_EQ(viewer->geometry(), window->rect());
        viewer->setZoom(150);
        window->resize(window->width() - 40, window->height() - 30);
        QApplication::processEvents();
        EXPECT_EQ(viewer->geometry(), window->rect());
        EXPECT_EQ(viewer->zoom(), 75);

        const qttest::PictureFolder folder;
        const QString png = folder.filePath("korvane_report_window.png");
        ASSERT_TRUE(frame.grab().toImage().save(png, "PNG"));
        std::cout << "report window: " << png.toStdString() << "\n";

        forms::app().runEvent([] { forms::form("frmStampaProva").unload(); });
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(viewerIn(frame), nullptr);
    }
    forms::app().reset();
}

} // namespace
