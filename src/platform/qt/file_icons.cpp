/*
 * Swaps the icon provider of a dialog's folder models for one that judges each entry only by its
 * name. Folders get the stock drive or folder icon. Files get a theme icon and a type description
 * looked up from their extension.
 */
#include "platform/qt/file_icons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QMimeDatabase>

namespace qtui {

namespace {

class IconsByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        // The root of a file system is shown as a drive and any other folder as a folder.
        if (info.isDir()) return icon(info.isRoot() ? Drive : Folder);
        const QMimeType type = typeByName(info);
        // Tries the type's own theme icon first, then its generic one, then the provider's plain
        // file icon.
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
    }

    QString type(const QFileInfo& info) const override {
        // Folders, drives and broken links: what the file system says.
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType type = typeByName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType typeByName(const QFileInfo& info) const {
        // MatchExtension looks only at the name, so the file is never opened.
        return types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase types_;
};

}  // namespace

void identifyFilesByName(QObject& dialog) {
    // Never deleted: a model may ask it while the program ends.
    static auto* const icons = new IconsByName;
    for (QFileSystemModel* model : dialog.findChildren<QFileSystemModel*>()) model->setIconProvider(icons);
}

}  // namespace qtui
