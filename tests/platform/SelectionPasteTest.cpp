#include "platform/TextBoxes.h"

#include "FakeDialogs.h"
#include "platform/FieldLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr auto Limit = static_cast<qsizetype>(FieldLimit::MaxLength);

// The mouse selection, which the middle button pastes, exists on X11 alone:
// this program runs on a virtual X server, not offscreen as the others do.
class SelectionPaste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&box);
        layout->addWidget(&result);
        result.setReadOnly(true);
        TextBoxes::HoldToFieldLimit(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    FakeDialogs user;
    QWidget window;
    QLineEdit& box = *new QLineEdit(&window);
    QLineEdit& result = *new QLineEdit(&window);
};

// The middle button pastes the selection, never the clipboard, at the end of
// a short text where it clicks, cut between characters and refused with a
// word as the paste keys are; a read-only box, which shows a computed
// result, takes none of it.
TEST_F(SelectionPaste, TheMiddleButtonPastesTheSelectionAsTheKeysPasteTheClipboard) {
    struct Pasted {
        const char* what;
        QString selection;
        bool readOnly;
        std::optional<QString> after; // none: refused
    };
    const QString before = "Sta. ";
    for (const Pasted& c : std::vector<Pasted>{
             {"a short text", "12+50", false, before + "12+50"},
             {"70,000 letters", QString(70000, u'l'), false,
              before + QString(Limit - before.size(), u'l')},
             {"one character longer than a box", "e" + QString(70000, u'\u0301'), false,
              std::nullopt},
             {"a short text into a read-only box", "12+50", true, before},
         }) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText("from the clipboard", QClipboard::Clipboard);
        QGuiApplication::clipboard()->setText(c.selection, QClipboard::Selection);
        QLineEdit& target = c.readOnly ? result : box;
        target.setText(before);
        user.shown.clear();
        QTest::mouseClick(&target, Qt::MiddleButton);
        const QString expected = c.after.value_or(before);
        EXPECT_EQ(target.text().size(), expected.size());
        EXPECT_TRUE(target.text() == expected);
        EXPECT_EQ(user.MessageTexts(),
                  c.after ? std::vector<QString>()
                          : std::vector<QString>{
                                "The pasted text begins with a character too long for what is "
                                "left of the 65536 characters a box keeps. Nothing was pasted."});
    }
}

} // namespace
