#pragma once

#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTest>

// The type that `dialog` lists for the file at `path`, in the folder it shows,
// as its list shows it: once the dialog's model, in a thread of its own, has
// gathered it, the file's icon asked for too, and time left for the model to
// gather what else it shows of its files. Empty where the dialog lists
// none.
inline QString ListedType(QFileDialog& dialog, const QString& path) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model == nullptr) {
        return {};
    }
    const QModelIndex file = model->index(path);
    QString type;
    if (!QTest::qWaitFor([&] {
            type = model->data(file.siblingAtColumn(2)).toString();
            return !type.isEmpty();
        })) {
        return {};
    }
    model->fileIcon(file);
    QTest::qWait(300);
    return type;
}

// The type that a file dialog lists for a text file.
inline QString PlainTextType() {
    return QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
}
