// The memo view as a person uses it: selection and copy, scrolling, the wrap at its width, and
// texts far larger than what it shows.
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "MemoViewFixture.h"
#include "Utf8.h"
#include "platform/qt/MemoView.h"

namespace polinom {
namespace {

class MemoViewTest : public TMemoViewFixture {
protected:
    void SetText(std::string_view utf8) { SetCp1251Text(Cp1251(utf8)); }

    void Keys(const QKeySequence& keys, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keySequence(&FView, keys);
    }
};

std::string Lines(int count) {
    std::string text;
    for (int line = 0; line < count; ++line) text += "line " + std::to_string(line) + "\r\n";
    return text;
}

struct TSelectionCase {
    const char* Name;
    std::vector<QKeySequence> Keys;
    const char* Selected;  // UTF-8
};

QString WithLf(const char* utf8) { return QString::fromUtf8(utf8).replace("\r\n", "\n"); }

const char* const kResult = "Полином 1: 1+2*(x^1)\r\n\r\nРезультат:  3\r\n";

// The memo's text keeps CR LF; what the clipboard gets has LF.
TEST_F(MemoViewTest, KeyboardSelectionCopiesAsUtf8WithLf) {
    const TSelectionCase cases[] = {
        {"Shift+Right selects characters", {QKeySequence("Shift+Right"), QKeySequence("Shift+Right")}, "По"},
        {"Shift+End selects to the end of the line", {QKeySequence("Shift+End")}, "Полином 1: 1+2*(x^1)"},
        {"a line break is one step and copies as LF",
         {QKeySequence("End"), QKeySequence("Shift+Right"), QKeySequence("Shift+Right")},
         "\r\n\r\n"},
        {"Shift+Down reaches the same place a line further",
         {QKeySequence("Right"), QKeySequence("Shift+Down"), QKeySequence("Shift+Down")},
         "олином 1: 1+2*(x^1)\r\n\r\nР"},
        {"Shift+Left after Shift+Right gives the selection back",
         {QKeySequence("Shift+Right"), QKeySequence("Shift+Left")},
         ""},
        {"Ctrl+A selects everything", {QKeySequence::SelectAll}, kResult},
    };
    for (const TSelectionCase& row : cases) {
        SCOPED_TRACE(row.Name);
        SetText(kResult);
        QApplication::clipboard()->setText("before");
        for (const QKeySequence& keys : row.Keys) Keys(keys);
        Keys(QKeySequence::Copy);
        EXPECT_EQ(FView.SelectedText(), row.Selected);
        EXPECT_EQ(QApplication::clipboard()->text(), *row.Selected != '\0' ? WithLf(row.Selected) : "before");
    }
}

TEST_F(MemoViewTest, MouseDragAndDoubleClickSelect) {
    SetText("Полином 1: 1+2*(x^1)\r\nРезультат:  3");
    const QRect area = FView.TextArea();
    const int second_line = area.top() + FView.LineHeight() * 3 / 2;
    QTest::mousePress(&FView, Qt::LeftButton, {}, area.topLeft() + QPoint(1, 2));
    QTest::mouseMove(&FView, QPoint(area.left() + 180, second_line));
    QTest::mouseRelease(&FView, Qt::LeftButton, {}, QPoint(area.left() + 180, second_line));
    EXPECT_EQ(FView.SelectedText(), "Полином 1: 1+2*(x^1)\r\nРезультат:  3");

    QTest::mouseDClick(&FView, Qt::LeftButton, {}, area.topLeft() + QPoint(10, 2));
    EXPECT_EQ(FView.SelectedText(), "Полином");
}

// X11's primary selection, which a middle click pastes. Qt's offscreen platform has none: these
// checks run on the X server of the test run's desktop (in_process_on_desktop_test.sh).
TEST_F(MemoViewTest, SelectingSetsThePrimarySelection) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection()) GTEST_SKIP() << "no primary selection on this platform";
    const QString kBefore = "before";
    const struct {
        const char* Name;
        std::function<void()> Select;
        QString Primary;
    } cases[] = {
        {"keys that select", [this] { Keys(QKeySequence("Shift+Down")); }, WithLf("Полином 1: 1+2*(x^1)\r\n")},
        {"giving the selection back keeps it",
         [this] {
             Keys(QKeySequence("Shift+Right"));
             Keys(QKeySequence("Shift+Left"));
         },
         "П"},
        {"moving without Shift selects nothing", [this] { Keys(QKeySequence("End")); }, kBefore},
        {"Ctrl+A", [this] { Keys(QKeySequence::SelectAll); }, WithLf(kResult)},
        {"a drag, once released",
         [this] {
             const QRect area = FView.TextArea();
             QTest::mousePress(&FView, Qt::LeftButton, {}, area.topLeft() + QPoint(1, 2));
             QTest::mouseMove(&FView, area.topLeft() + QPoint(area.width(), FView.LineHeight() * 5 / 2));
             QTest::mouseRelease(&FView, Qt::LeftButton, {},
                                 area.topLeft() + QPoint(area.width(), FView.LineHeight() * 5 / 2));
         },
         WithLf(kResult).chopped(1)},
        {"a double click",
         [this] { QTest::mouseDClick(&FView, Qt::LeftButton, {}, FView.TextArea().topLeft() + QPoint(10, 2)); },
         "Полином"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        SetText(kResult);
        clipboard->setText(kBefore, QClipboard::Selection);
        row.Select();
        EXPECT_EQ(clipboard->text(QClipboard::Selection).toStdString(), row.Primary.toStdString());
    }

    // The selection is read when another program pastes it: a view that goes leaves a copy.
    const std::string text = Cp1251("Результат:  5+7*(x^1)\r\n");
    {
        TMemoView view;
        view.SetText(&text);
        QTest::keySequence(&view, QKeySequence::SelectAll);
    }
    EXPECT_EQ(clipboard->text(QClipboard::Selection).toStdString(), "Результат:  5+7*(x^1)\n");
}

TEST_F(MemoViewTest, ADragHeldPastAnEdgeKeepsScrollingUntilReleased) {
    SetText(Lines(100));
    const QRect area = FView.TextArea();
    const QPoint below(area.left() + 20, area.bottom() + 30);
    QTest::mousePress(&FView, Qt::LeftButton, {}, area.topLeft() + QPoint(1, 2));
    QTest::mouseMove(&FView, below);
    // No further events: only a timer can take the view this far.
    EXPECT_TRUE(QTest::qWaitFor([this] { return FView.TopOffset() >= FText.find("line 20"); }, 5000))
        << "stopped at " << FView.VisibleLines().front().toStdString();
    QTest::mouseRelease(&FView, Qt::LeftButton, {}, below);
    EXPECT_TRUE(FView.SelectedText().starts_with("line 0\r\nline 1\r\n"));
    EXPECT_GE(FView.SelectionEnd(), FView.TopOffset()) << "the selection did not follow the scrolling";
    const std::size_t released_at = FView.TopOffset();
    // A step comes every few milliseconds this far past the edge: a tenth of a second without one
    // says the scrolling stopped.
    EXPECT_FALSE(QTest::qWaitFor([&] { return FView.TopOffset() != released_at; }, 100))
        << "went on scrolling after the release";

    const QPoint above(area.left() + 20, area.top() - 30);
    QTest::mousePress(&FView, Qt::LeftButton, {}, area.center());
    QTest::mouseMove(&FView, above);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FView.TopOffset() == 0; }, 5000));
    QTest::mouseRelease(&FView, Qt::LeftButton, {}, above);
    EXPECT_EQ(FView.SelectionStart(), 0U);
}

TEST_F(MemoViewTest, KeysAndWheelScrollWithinTheText) {
    SetText(Lines(100));
    const int page = FView.FullyVisibleLineCount();
    ASSERT_EQ(page, 6);
    const auto top_line = [this] { return FView.VisibleLines().front().toStdString(); };

    Keys(QKeySequence::MoveToNextPage);
    EXPECT_EQ(top_line(), "line 6");
    QWheelEvent wheel_down(QPointF(10, 10), FView.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&FView, &wheel_down);
    EXPECT_EQ(top_line(), "line " + std::to_string(6 + QApplication::wheelScrollLines()));

    Keys(QKeySequence::MoveToEndOfDocument);
    EXPECT_EQ(FView.VisibleLines().mid(0, page),
              QStringList({"line 95", "line 96", "line 97", "line 98", "line 99", ""}));
    Keys(QKeySequence::MoveToNextPage);
    EXPECT_EQ(top_line(), "line 95") << "scrolled past the end";

    Keys(QKeySequence::MoveToPreviousLine, page);
    EXPECT_EQ(top_line(), "line 94");
    Keys(QKeySequence::MoveToStartOfDocument);
    EXPECT_EQ(top_line(), "line 0");
}

TEST_F(MemoViewTest, WrapsAtItsWidthAfterTerms) {
    const std::string line = TermLine();
    SetText(line);
    const QFontMetricsF metrics(FView.DrawingFont().Font());
    const QStringList shown = FView.VisibleLines();
    ASSERT_EQ(shown.size(), 6);
    QString joined;
    for (const QString& display_line : shown) {
        SCOPED_TRACE(display_line.toStdString());
        // What Qt draws for the line fits the text area: the wrap and the drawing agree.
        EXPECT_LE(metrics.horizontalAdvance(display_line), FView.TextArea().width());
        joined += display_line;
    }
    for (const QString& display_line : shown.mid(0, 5)) EXPECT_TRUE(display_line.endsWith(')'));
    EXPECT_TRUE(QString::fromUtf8(line).startsWith(joined));

    FView.resize(FView.SizeForText(400, 6));
    EXPECT_GT(FView.VisibleLines()[0].size(), shown[0].size() + 10);
}

// The end of a wrapped display line is also the next one's start: End and a drag to the right
// edge stop after the line's ")" and keep the caret on that line.
TEST_F(MemoViewTest, EndAndADragToTheRightEdgeReachTheEndOfAWrappedLine) {
    SetText(TermLine());
    const QStringList shown = FView.VisibleLines();
    ASSERT_TRUE(shown[0].endsWith(')') && shown[1].endsWith(')'));
    const struct {
        const char* Name;
        std::vector<QKeySequence> Keys;
        QString Selected;
    } cases[] = {
        {"Shift+End selects the whole display line", {QKeySequence("Shift+End")}, shown[0]},
        {"Home after End goes back to the start of the same line",
         {QKeySequence("End"), QKeySequence("Shift+Home")},
         shown[0]},
        {"End again stays where it is",
         {QKeySequence("End"), QKeySequence("End"), QKeySequence("Shift+Home")},
         shown[0]},
        {"Shift+End on the next display line",
         {QKeySequence("Down"), QKeySequence("Home"), QKeySequence("Shift+End")},
         shown[1]},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Keys(QKeySequence::MoveToStartOfDocument);
        for (const QKeySequence& keys : row.Keys) Keys(keys);
        EXPECT_EQ(FView.SelectedText(), row.Selected.toStdString());
    }

    const QRect area = FView.TextArea();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(::testing::Message() << "a drag to the right edge of display line " << row);
        const int y = area.top() + FView.LineHeight() * row + FView.LineHeight() / 2;
        QTest::mousePress(&FView, Qt::LeftButton, {}, QPoint(area.left(), y));
        QTest::mouseMove(&FView, QPoint(area.right(), y));
        QTest::mouseRelease(&FView, Qt::LeftButton, {}, QPoint(area.right(), y));
        EXPECT_EQ(FView.SelectedText(), shown[row].toStdString());
    }
}

TEST_F(MemoViewTest, AHugeTextCostsWhatIsInView) {
    std::string line = "Результат:  1";
    for (int power = 1; line.size() < 8'000'000; ++power) {
        line += "+123456*(x^";
        line += std::to_string(power);
        line += ')';
    }
    SetText(line + "\r\n\r\n");
    const QStringList top = FView.VisibleLines();
    EXPECT_EQ(top.front(), QString::fromUtf8("Результат:  1+123456*(x^1)"));
    EXPECT_LE(FView.Layout().CheckpointCount(), 8U);

    // Appending below the view keeps its place and costs nothing more there.
    const std::size_t old_size = FText.size();
    FText += Cp1251("Полином 2: 5\r\n");
    FView.TextChanged(old_size);
    EXPECT_EQ(FView.VisibleLines(), top);
    EXPECT_EQ(FView.TopOffset(), 0U);

    Keys(QKeySequence::MoveToEndOfDocument);
    EXPECT_EQ(FView.VisibleLines().mid(3), QStringList({"", QString::fromUtf8("Полином 2: 5"), ""}));
    Keys(QKeySequence::MoveToPreviousPage);
    EXPECT_TRUE(FView.VisibleLines().front().endsWith(')'));

    FText.clear();
    FView.TextChanged(0);
    EXPECT_EQ(FView.VisibleLines(), QStringList{QString()});
    EXPECT_EQ(FView.TopOffset(), 0U);
    EXPECT_EQ(FView.Caret(), 0U);
}

TEST_F(MemoViewTest, AChangeAboveTheViewMovesItToALineStartBeforeTheChange) {
    SetText(Lines(100));
    Keys(QKeySequence::MoveToNextPage, 5);
    ASSERT_EQ(FView.VisibleLines().front(), "line 30");
    const std::size_t changed_at = FText.find("line 20");
    FText.resize(changed_at);
    FText += "changed\r\n";
    FView.TextChanged(changed_at);
    EXPECT_EQ(FView.VisibleLines().front(), "changed");
    EXPECT_EQ(FView.Caret(), changed_at);
}

// Qt's read-only text boxes that take the keyboard show a blinking caret; so does the view.
TEST_F(MemoViewTest, TheCaretBlinksAtThePlatformsFlashTimeWhileTheViewHasFocus) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flash_time = hints->cursorFlashTime();
    SetText("");
    FView.show();
    FView.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FView));
    FView.setFocus();
    ASSERT_TRUE(FView.hasFocus());
    // The caret of an empty text stands at the text area's left edge.
    const auto caret_drawn = [this] {
        const QImage image = FView.grab().toImage();
        return qGray(image.pixel(FView.TextArea().left(), FView.TextArea().top() + FView.LineHeight() / 2)) < 128;
    };

    hints->setCursorFlashTime(100);
    Keys(QKeySequence::MoveToEndOfDocument);  // a move shows the caret and starts the blink anew
    EXPECT_TRUE(caret_drawn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caret_drawn(); }, 2000)) << "the caret never went out";
    EXPECT_TRUE(QTest::qWaitFor(caret_drawn, 2000)) << "the caret never came back";

    hints->setCursorFlashTime(0);
    Keys(QKeySequence::MoveToEndOfDocument);
    EXPECT_FALSE(QTest::qWaitFor([&] { return !caret_drawn(); }, 300))
        << "a flash time of 0 is a caret that does not blink";

    hints->setCursorFlashTime(flash_time);
    FView.clearFocus();
    EXPECT_FALSE(caret_drawn()) << "a caret without focus";
    FView.close();
}

TEST_F(MemoViewTest, PaintsOnlyWhenShownAndDrawsText) {
    SetText("Полином 1: 1+2*(x^1)");
    const int before = FView.PaintCount();
    const QImage image = FView.grab().toImage();
    EXPECT_GT(FView.PaintCount(), before);
    int dark_pixels = 0;
    for (int x = 0; x < image.width() - 4; ++x) dark_pixels += qGray(image.pixel(x, FView.TextArea().top() + 6)) < 128;
    EXPECT_GT(dark_pixels, 10);
}

}  // namespace
}  // namespace polinom
