// A report with a chart drawn offscreen: into a picture, into a PDF file,
// and in a window of the main frame through its viewer control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "../picture_folder.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/application_in_use.h"
#include "platform/qt/main_frame.h"
#include "platform/qt/report_painter.h"
#include "platform/qt/report_viewer.h"
#include "support/headless_application.h"

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "report_viewer_tests";
    static char* argv[] = {name, nullptr};
    static auto* application = new QApplication(argc, argv);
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

// One sheet as a picture at the given resolution, on white paper.
QImage renderSheet(const qtui::Sheet& sheet, double dotsPerInch) {
    const double pixelsPerMm = dotsPerInch / 25.4;
    QImage image(static_cast<int>(reports::kPageWidthMm * pixelsPerMm),
                 static_cast<int>(reports::kPageHeightMm * pixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerMm / qtui::kUnitsPerMm, pixelsPerMm / qtui::kUnitsPerMm);
    qtui::paintSheet(painter, sheet);
    painter.end();
    return image;
}

bool reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }
bool bluish(QRgb c) { return qBlue(c) > 120 && qRed(c) < 80 && qGreen(c) < 120; }
bool dark(QRgb c) { return qGray(c) < 80; }

TEST(ReportViewer, ChartReportDrawsIntoAPictureAndAPdf) {
    ensureApplication();
    const auto document = chartReport();
    const std::vector<qtui::Sheet> sheets = qtui::layoutSheets(*document);
    ASSERT_EQ(sheets.size(), 2u);  // the long table runs over

    const QImage image = renderSheet(sheets[0], 100);
    const qttest::PictureFolder folder;
    const QString png = folder.filePath("korvane_report_chart.png");
    ASSERT_TRUE(image.save(png, "PNG"));
    std::cout << "report picture: " << png.toStdString() << "\n";
    EXPECT_GT(colouredPixels(image, reddish), 150) << "ideal curve";
    EXPECT_GT(colouredPixels(image, bluish), 150) << "combined curve";
    EXPECT_GT(colouredPixels(image, dark), 2000) << "texts and table";

    const QString pdf = folder.filePath("korvane_report_chart.pdf");
    QFile::remove(pdf);
    ASSERT_EQ(qtui::writePdf(*document, pdf), QString());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 5000);
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

// What a PDF tool reads from a file: its text, or its information.
QString pdfTool(const QString& tool, const QString& pdf) {
    QProcess process;
    process.start(tool,
                  tool == "pdftotext" ? QStringList{"-enc", "UTF-8", pdf, "-"} : QStringList{"-enc", "UTF-8", pdf});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a saved sheet reads as written: letters, not ligature glyphs
// ("fi", "fl"), in the charts too; the file carries the sheet's title.
TEST(ReportViewer, PdfTextReadsAsWrittenAndCarriesTheTitle) {
    ensureApplication();
    const testing_support::DecimalSeparatorScope comma(',');
    auto document = std::make_shared<reports::Document>(*chartReport());
    document->title = "Composizione del Mix - SABBIA FINE";
    reports::Page& page = document->pages.front();
    page.text("Resistenza a flessione: 4,5 N/mm²");
    page.text("Sabbia fine, affinata", reports::TextStyle::Heading);
    auto& chart = std::get<reports::Chart>(page.blocks.at(2));
    chart.series.at(0).name = "Curva ideale (Fuller) - filtrata";
    const qttest::PictureFolder folder;
    const QString pdf = folder.filePath("korvane_report_text.pdf");
    QFile::remove(pdf);
    ASSERT_EQ(qtui::writePdf(*document, pdf), QString());
    std::cout << "report pdf: " << pdf.toStdString() << "\n";

    const QString text = pdfTool("pdftotext", pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) must be installed";
    for (const char* written : {"Resistenza a flessione: 4,5 N/mm²", "Sabbia fine, affinata", "CURVA GRANULOMETRICA",
                                "Curva ideale (Fuller) - filtrata", "Apertura dei vagli (mm)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(written))) << written;
    // The axis numbers use the sheet's decimal comma.
    EXPECT_TRUE(text.contains(QStringLiteral("\n0,1\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("0.1")));
    for (const QChar ligature : {QChar(0xFB00), QChar(0xFB01), QChar(0xFB02), QChar(0xFB03), QChar(0xFB04)})
        EXPECT_FALSE(text.contains(ligature));
    const QRegularExpression title(QStringLiteral("^Title: +Composizione del Mix - SABBIA FINE$"),
                                   QRegularExpression::MultilineOption);
    EXPECT_TRUE(pdfTool("pdfinfo", pdf).contains(title));
}

// A chart kept with its table, and a heading with what it heads, start a
// new sheet rather than leave the table or the heading alone.
TEST(ReportViewer, BlocksKeptTogetherShareASheet) {
    ensureApplication();
    reports::Document document;
    reports::Page& page = document.newPage();
    for (int i = 0; i < 24; ++i) page.text("Riga di testo " + std::to_string(i));
    reports::Chart chart;
    chart.keepWithNext = true;
    chart.heightMm = 100;
    page.chart(chart);
    page.text("Passante ai vagli", reports::TextStyle::Heading);
    reports::Table table;
    table.header = {"Vagli(mm)", "Ideale"};
    for (int i = 0; i < 12; ++i) table.rows.push_back({std::to_string(i), "1"});
    page.table(table);
    std::vector<qtui::Sheet> sheets = qtui::layoutSheets(document);
    ASSERT_EQ(sheets.size(), 2u);
    ASSERT_EQ(sheets[1].blocks.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<reports::Chart>(*sheets[1].blocks[0].block));
    EXPECT_EQ(sheets[1].blocks[2].endRow, 12);

    // Without the keeping, the chart stays on the first sheet.
    std::get<reports::Chart>(page.blocks[24]).keepWithNext = false;
    sheets = qtui::layoutSheets(document);
    EXPECT_TRUE(std::holds_alternative<reports::Chart>(*sheets.at(0).blocks.back().block));
}

// A zoom typed into the box and ended with Enter: a whole percentage
// within the viewer's range is taken, anything else refused; the list of
// zooms stays as it is.
TEST(ReportViewer, TypedZoomIsTakenWithinTheRangeOrRefused) {
    ensureApplication();
    qtui::ReportViewer viewer;
    viewer.setDocument(chartReport());
    viewer.resize(800, 600);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    auto* box = viewer.findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    const int entries = box->count();
    struct Case {
        const char* typed;
        int zoom;  // the zoom afterwards
    };
    // Each case starts from the zoom the one before left.
    for (const Case& c : {Case{"45", 45}, Case{" 150 % ", 150}, Case{"50%", 50}, Case{"400", 400}, Case{"10", 10},
                          Case{"5", 10}, Case{"1000", 10}, Case{"abc", 10}, Case{"12,5", 10}, Case{"", 10}}) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = box->lineEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(viewer.zoom(), c.zoom);
        EXPECT_EQ(box->currentText(), QStringLiteral("%1%").arg(c.zoom));
        EXPECT_EQ(box->count(), entries);
    }
}

// A viewer window that goes with the keyboard in its zoom box: the box
// loses the keyboard when the viewer is no longer one, and finishes no
// editing on it. (Under the sanitizer build a viewer reached then fails
// the test.)
TEST(ReportViewer, GoingWithAZoomTypedAndNotEnteredReachesNoViewer) {
    ensureApplication();
    auto viewer = std::make_unique<qtui::ReportViewer>();
    viewer->setDocument(chartReport());
    viewer->resize(800, 600);
    viewer->show();
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.get()));
    auto* box = viewer->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    box->lineEdit()->setFocus();
    QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box->lineEdit(), QStringLiteral("250"));
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(viewer->zoom(), 100);
    viewer.reset();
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
    const forms::ApplicationInUse application;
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
}

}  // namespace
