// ShowMessage on the Qt window system: a modal box titled "Polinom" with the text and one OK
// button, that Enter closes and that fits the screen whatever the text.
#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "ModalBoxAnswerer.h"
#include "QtTest.h"
#include "platform/qt/MemoView.h"
#include "platform/qt/MessageBox.h"
#include "polinom/platform/Dialogs.h"

namespace polinom {
namespace {

class MessageBoxTest : public TQtTest {
protected:
    // Shows text through ShowMessage from the event loop, as a running program would, and runs
    // check on the open box.
    void ShowAndInspect(const AnsiString& text, const std::function<void(TMessageBox&)>& check) {
        TModalBoxAnswerer answerer;
        answerer.SetInspector(check);
        QTimer::singleShot(0, [&text] { ShowMessage(text); });
        ASSERT_TRUE(answerer.WaitForMessages(1)) << "no box opened";
        ASSERT_EQ(answerer.Messages().size(), 1U);
        EXPECT_EQ(answerer.Messages().front(), text);
    }

    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(MessageBoxTest, AShortMessageShowsItsTextAndOneOkButton) {
    ShowAndInspect("Constustor", [](TMessageBox& box) {
        EXPECT_EQ(box.objectName(), "TMessageBox");
        EXPECT_EQ(box.windowTitle(), "Polinom");
        EXPECT_TRUE(box.isModal());
        const auto buttons = box.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(box.findChild<QDialogButtonBox*>()->standardButton(buttons.front()), QDialogButtonBox::Ok);
        EXPECT_TRUE(buttons.front()->isDefault());
        EXPECT_EQ(box.View()->VisibleLines(), QStringList{"Constustor"});
        EXPECT_EQ(box.ScrollBar(), nullptr);
    });
}

// An alert, as Qt's own message boxes are: a screen reader speaks an alert's message as it appears.
TEST_F(MessageBoxTest, AScreenReaderReadsTheBoxAsAnAlertAndTheMessageAsItsLabel) {
    ShowAndInspect("Constustor", [](TMessageBox& box) {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::AlertMessage);
        EXPECT_EQ(dialog->text(QAccessible::Name), "Polinom");
        QAccessibleInterface* label = nullptr;
        for (int child = 0; child < dialog->childCount(); ++child) {
            if (dialog->child(child)->role() == QAccessible::StaticText) label = dialog->child(child);
        }
        ASSERT_NE(label, nullptr) << "the box has no label";
        EXPECT_EQ(label->text(QAccessible::Name), "Constustor");
        ASSERT_NE(label->textInterface(), nullptr);
        EXPECT_EQ(label->textInterface()->text(0, label->textInterface()->characterCount()), "Constustor");
        EXPECT_TRUE(box.OkButton()->isDefault());
    });
}

TEST_F(MessageBoxTest, ALineBreakAtTheEndAddsNoEmptyLine) {
    ShowAndInspect("1,2,3\r\n4,5,6\r\n", [](TMessageBox& box) {
        EXPECT_EQ(box.View()->VisibleLines(), QStringList({"1,2,3", "4,5,6"}));
    });
}

TEST_F(MessageBoxTest, AnEmptyMessageIsABoxWithOnlyTheButton) {
    ShowAndInspect("", [](TMessageBox& box) { EXPECT_EQ(box.View()->VisibleLines(), QStringList{QString()}); });
}

// Qt's message boxes copy their content on Ctrl+C wherever the focus is; ours copies the
// message, unless a part of it is selected.
TEST_F(MessageBoxTest, CtrlCCopiesTheMessageWithLfUnlessPartOfItIsSelected) {
    ShowAndInspect("1,2,3\r\n4,5,6\r\n", [](TMessageBox& box) {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText("before");
        ASSERT_EQ(box.focusWidget(), box.OkButton());
        QTest::keySequence(box.OkButton(), QKeySequence::Copy);
        EXPECT_EQ(clipboard->text(), "1,2,3\n4,5,6\n");

        TMemoView& view = *box.View();
        view.setFocus();
        view.Select(7, 12);
        QTest::keySequence(&view, QKeySequence::Copy);
        EXPECT_EQ(clipboard->text(), "4,5,6");
        view.Select(0, 0);
        QTest::keySequence(&view, QKeySequence::Copy);
        EXPECT_EQ(clipboard->text(), "1,2,3\n4,5,6\n");
    });
}

// A window manager may hand the focus to the window a box blocks, which then takes no key: the box
// takes it back, and the keys go on reaching it.
TEST_F(MessageBoxTest, TheBoxTakesTheFocusBackFromTheWindowItBlocks) {
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    std::vector<QWindow*> focused;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged,
                                                           [&focused](QWindow* window) { focused.push_back(window); });
    TModalBoxAnswerer answerer;
    answerer.SetInspector([&owner, &focused](TMessageBox& box) {
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&box] { return QGuiApplication::focusWindow() == box.windowHandle(); }));
        focused.clear();
        owner.windowHandle()->requestActivate();
        const std::vector<QWindow*> away_and_back{owner.windowHandle(), box.windowHandle()};
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused == away_and_back; }))
            << "the focus went to " << focused.size() << " windows";
    });
    QTimer::singleShot(0, [&owner] {
        const AnsiString text = "Constustor";
        TMessageBox box(text, &owner);
        box.exec();
    });
    EXPECT_TRUE(answerer.WaitForMessages(1)) << "Enter did not close the box";
    QObject::disconnect(watch);
}

struct TLongMessage {
    const char* Name;
    AnsiString Text;
    const char* Screenshot;
};

AnsiString CoefficientLine(std::size_t bytes) {
    AnsiString line;
    for (long long i = 0; line.size() < bytes; ++i) line += std::to_string(i * 7919 % 2000001 - 1000000) + ",";
    return line;
}

AnsiString ManyLines(int count) {
    AnsiString text;
    for (int line = 0; line < count; ++line) text += "line " + std::to_string(line) + "\r\n";
    return text;
}

TEST_F(MessageBoxTest, ALongMessageFitsTheScreenShowsItsBeginningAndScrollsToItsEnd) {
    const TLongMessage cases[] = {
        {"one line of 16 MB", CoefficientLine(16'000'000), "message-box-16mb.png"},
        {"a hundred thousand short lines", ManyLines(100'000), "message-box-100000-lines.png"},
    };
    for (const TLongMessage& row : cases) {
        SCOPED_TRACE(row.Name);
        ShowAndInspect(row.Text, [&row](TMessageBox& box) {
            EXPECT_TRUE(Screen().contains(box.frameGeometry()))
                << "box " << box.frameGeometry().width() << "x" << box.frameGeometry().height();
            TMemoView& view = *box.View();
            const QString first = view.VisibleLines().front();
            EXPECT_FALSE(first.isEmpty());
            EXPECT_TRUE(QString::fromStdString(row.Text).startsWith(first));
            ASSERT_NE(box.ScrollBar(), nullptr);
            const QDir directory(POLINOM_SCREENSHOT_DIR);
            ASSERT_TRUE(directory.mkpath("."));
            EXPECT_TRUE(box.grab().save(directory.filePath(row.Screenshot)));

            box.ScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            QStringList last = view.VisibleLines();
            while (!last.isEmpty() && last.back().isEmpty()) last.removeLast();
            ASSERT_FALSE(last.isEmpty());
            const AnsiString& text = row.Text;
            const std::size_t tail_end = text.size() - (text.ends_with("\r\n") ? 2 : 0);
            EXPECT_TRUE(QString::fromStdString(text.substr(tail_end - 64, 64)).endsWith(last.back()))
                << "the view ends with " << last.back().toStdString();
        });
    }
}

TEST_F(MessageBoxTest, ALongMessageIsNamedByItsBeginningAndReadWholeAsText) {
    const AnsiString text = CoefficientLine(1'000'000);
    ShowAndInspect(text, [&text](TMessageBox& box) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(box.View());
        ASSERT_NE(label, nullptr);
        const QString name = label->text(QAccessible::Name);
        EXPECT_GT(name.size(), 1000);
        EXPECT_LT(name.size(), 10'000);
        EXPECT_TRUE(QString::fromStdString(text).startsWith(name));
        EXPECT_EQ(label->textInterface()->characterCount(), static_cast<int>(text.size()));
    });
}

}  // namespace
}  // namespace polinom
