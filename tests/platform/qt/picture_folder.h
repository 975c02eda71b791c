#pragma once
// Where a test saves the pictures and files it draws: the folder that
// KORVANE_PICTURES names, to look at them afterwards, or else a folder of
// the test's own, removed with everything in it when the test ends. Never
// a fixed name in the shared temporary folder, where two runs collide.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

namespace qttest {

class PictureFolder {
public:
    PictureFolder() {
        if (const char* chosen = std::getenv("KORVANE_PICTURES"); chosen && *chosen) {
            path_ = QString::fromLocal8Bit(chosen);
            QDir().mkpath(path_);
        } else {
            own_.emplace();
            path_ = own_->path();
        }
    }
    QString filePath(const QString& name) const { return QDir(path_).filePath(name); }

private:
    std::optional<QTemporaryDir> own_;
    QString path_;
};

}  // namespace qttest
