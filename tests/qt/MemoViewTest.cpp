// The memo view as a person uses it: selection and copy, scrolling, the wrap at its width, and
// texts far larger than what it shows.
#include <QClipboard>
#include <QFontMetricsF>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <string>

#include "QtTest.h"
#include "Utf8.h"
#include "platform/qt/MemoView.h"
#include "tests/support/ReferenceText.h"

namespace polinom {
namespace {

class MemoViewTest : public TQtTest {
protected:
    void SetUp() override {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(11);
        FView.setFont(font);
        FView.SetFramed(true);
        FView.SetText(&FText);
        FView.resize(FView.SizeForText(200, 6));
    }

    void SetText(std::string_view utf8) {
        FText = Cp1251(utf8);
        FView.TextChanged(0);
    }

    void Keys(const QKeySequence& keys, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keySequence(&FView, keys);
    }

    std::string FText;
    TMemoView FView;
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

TEST_F(MemoViewTest, KeyboardSelectionCopiesAsUtf8WithCrLf) {
    const TSelectionCase cases[] = {
        {"Shift+Right selects characters", {QKeySequence("Shift+Right"), QKeySequence("Shift+Right")}, "По"},
        {"Shift+End selects to the end of the line", {QKeySequence("Shift+End")}, "Полином 1: 1+2*(x^1)"},
        {"a line break is one step and copies as CR LF",
         {QKeySequence("End"), QKeySequence("Shift+Right"), QKeySequence("Shift+Right")},
         "\r\n\r\n"},
        {"Shift+Down reaches the same place a line further",
         {QKeySequence("Right"), QKeySequence("Shift+Down"), QKeySequence("Shift+Down")},
         "олином 1: 1+2*(x^1)\r\n\r\nР"},
        {"Shift+Left after Shift+Right gives the selection back",
         {QKeySequence("Shift+Right"), QKeySequence("Shift+Left")},
         ""},
        {"Ctrl+A selects everything", {QKeySequence::SelectAll}, "Полином 1: 1+2*(x^1)\r\n\r\nРезультат:  3\r\n"},
    };
    for (const TSelectionCase& row : cases) {
        SCOPED_TRACE(row.Name);
        SetText("Полином 1: 1+2*(x^1)\r\n\r\nРезультат:  3\r\n");
        QApplication::clipboard()->setText("before");
        for (const QKeySequence& keys : row.Keys) Keys(keys);
        Keys(QKeySequence::Copy);
        EXPECT_EQ(FView.SelectedText(), row.Selected);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  *row.Selected != '\0' ? QString::fromUtf8(row.Selected) : "before");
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
    test_support::TWideCoefficients c = {1};
    for (std::int64_t power = 1; power <= 40; ++power) c.push_back(power * 37);
    std::string line = "Полином 1: ";
    line += test_support::ReferenceTerms(c);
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
