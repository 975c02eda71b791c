#include "platform/qt/workspace.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/artwork.h"
#include "platform/qt/conversions.h"

namespace qtui {

Workspace::Workspace(QWidget* parent) : QMdiArea(parent) {
    // A maximised window (a report viewer) leaves the others as they are.
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A main window smaller than its windows shows scroll bars to reach them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void Workspace::setBackdrop(const std::string& picture, const QColor& workspace, const QString& title) {
    if (picture == picture_ && workspace == workspace_ && title == title_) return;
    if (picture != picture_) {
        // Windows paths may name the file too.
        QString path = toQt(picture);
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        image_ = QFileInfo(path).isFile() ? QImage(path) : QImage();
    }
    picture_ = picture;
    workspace_ = workspace;
    title_ = title;
    cache_ = QPixmap();
    viewport()->update();
}

void Workspace::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    if (picture_.empty() || !image_.isNull()) {
        painter.fillRect(event->rect(), workspace_.isValid() ? workspace_ : palette().color(QPalette::Dark));
        if (!image_.isNull()) painter.drawImage(QPoint(0, 0), image_);
        return;
    }
    const QSize size = viewport()->size();
    const qreal ratio = devicePixelRatioF();
    if (cache_.isNull() || cache_.deviceIndependentSize().toSize() != size || cache_.devicePixelRatio() != ratio) {
        cache_ = QPixmap(size * ratio);
        cache_.setDevicePixelRatio(ratio);
        QPainter backdrop(&cache_);
        paintBackdrop(backdrop, size, title_);
    }
    painter.drawPixmap(0, 0, cache_);
}

}  // namespace qtui
