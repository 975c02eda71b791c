#pragma once
// The main window's client area: the child windows over the workspace
// colour and the background picture.

#include <QColor>
#include <QImage>
#include <QMdiArea>
#include <QPixmap>
#include <QString>

namespace qtui {

class Workspace : public QMdiArea {
public:
    explicit Workspace(QWidget* parent = nullptr);
    // picture: a readable image file is drawn at the top left as it is;
    // any other name is the program's own backdrop, filling the area; an
    // empty name leaves the workspace colour alone.
    void setBackdrop(const std::string& picture, const QColor& workspace, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string picture_;
    QImage image_;
    QColor workspace_;
    QString title_;
    QPixmap cache_;  // the drawn backdrop at the current size
};

}  // namespace qtui
