#include "platform/Dialogs.h"

#include "platform/FileDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>

namespace Dialogs {
namespace {

QWidget* Owner() {
    return QApplication::activeWindow();
}

// A short message makes a narrow box, and the window manager then cuts the
// caption on its title bar beside its buttons. The box is kept wide enough for
// the caption in a bold title font and room for the title bar's buttons.
void KeepCaptionWhole(QMessageBox& box) {
    constexpr int TitleBarButtonsRoom = 120;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtonsRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// A regular file's type by its name, as a file dialog lists it; what is no
// regular file is typed without a read. The program's own files, of the
// extensions its dialogs name, are text, though the system's types may not
// know their names. Made a child of its dialog after the dialog's model, so
// that it outlives the model, which asks it from a thread of its own.
class TypesByName final : public QObject, public QFileIconProvider {
public:
    TypesByName(QObject* dialog, QStringList ownExtensions)
        : QObject(dialog), ownExtensions_(std::move(ownExtensions)) {}

    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::icon(info);
        }
        const QMimeType type = TypeOf(info);
        return QIcon::fromTheme(
            type.iconName(),
            QIcon::fromTheme(type.genericIconName(), QFileIconProvider::icon(IconType::File)));
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::type(info);
        }
        const QMimeType type = TypeOf(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType TypeOf(const QFileInfo& info) const {
        const QMimeType type = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return type.isDefault() && ownExtensions_.contains(info.suffix(), Qt::CaseInsensitive)
                   ? types_.mimeTypeForName(QStringLiteral("text/plain"))
                   : type;
    }

    QStringList ownExtensions_;
    QMimeDatabase types_;
};

class QtService : public Service {
public:
    void Message(const QString& text, const QString& title) override {
        QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ApplicationTitle : title, text,
                        QMessageBox::Ok, Owner());
        KeepCaptionWhole(box);
        box.exec();
    }

    bool AskYesNo(const QString& text, const QString& title, bool defaultYes) override {
        QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ApplicationTitle : title, text,
                        QMessageBox::Yes | QMessageBox::No, Owner());
        KeepCaptionWhole(box);
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<QString> OpenFileName(const QString& title, const QString& filter,
                                        const QString& startFolder) override {
        QFileDialog dialog(Owner(), title, startFolder, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        TypeFilesByName(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().front();
    }

    std::optional<QString> SaveFileName(const QString& title, const QString& filter,
                                        const QString& startFolder) override {
        QFileDialog dialog(Owner(), title, startFolder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        TypeFilesByName(dialog);
        // Added before the dialog asks about replacing a file, so that it asks
        // about the file that will be written.
        dialog.setDefaultSuffix(FileDialogs::DefaultExtension(filter));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().front();
    }

    int RunModal(QDialog& dialog) override { return dialog.exec(); }
};

QtService& RealService() {
    static QtService service;
    return service;
}

Service* installed = nullptr;

} // namespace

void TypeFilesByName(QFileDialog& dialog) {
    QStringList ownExtensions;
    static const QRegularExpression Extension(QStringLiteral("\\*\\.(\\w+)"));
    for (const QString& filter : dialog.nameFilters()) {
        for (const QRegularExpressionMatch& pattern : Extension.globalMatch(filter)) {
            ownExtensions.append(pattern.captured(1));
        }
    }
    dialog.setIconProvider(new TypesByName(&dialog, ownExtensions));
}

Service& Current() {
    return installed ? *installed : RealService();
}

void Install(Service* service) {
    installed = service;
}

void Message(const QString& text, const QString& title) {
    Current().Message(text, title);
}

bool AskYesNo(const QString& text, const QString& title, bool defaultYes) {
    return Current().AskYesNo(text, title, defaultYes);
}

} // namespace Dialogs
