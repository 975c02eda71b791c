// The main frame with the test window renders to a picture that is not
// blank: backdrop, window and readable controls.

#include <set>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "picture_folder.h"
#include "qt_fixture.h"

namespace qttest {
namespace {

class Screenshot : public QtFrameTest {};

int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80) ++dark;
    return dark;
}

TEST_F(Screenshot, FrameRendersToAPictureThatIsNotBlank) {
    inEvent([this] {
        control("txtResponse").setText("Prova di testo");
        control("optScelta", 2).setValue(true);
        control("cboColonna").setListIndex(0);
    });
    const QImage image = frame->grab().toImage();
    const PictureFolder folder;
    const QString path = folder.filePath("korvane_qt_frame.png");
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    std::cout << "screenshot: " << path.toStdString() << "\n";

    ASSERT_GE(image.width(), 900);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 200u) << "a blank or flat picture";

    // The label's words are drawn where the label is.
    QWidget* label = widget("lblTitle");
    const QRect where(label->mapTo(frame.get(), QPoint(0, 0)), label->size());
    EXPECT_GT(darkPixels(image, where), 40);
}

}  // namespace
}  // namespace qttest
