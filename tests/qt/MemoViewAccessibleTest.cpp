// The memo view as a screen reader reads it through Qt's accessibility: its text by ranges,
// characters, words and lines, its caret and selection, and what it announces when they change.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "MemoViewFixture.h"
#include "Utf8.h"
#include "platform/qt/MemoView.h"
#include "platform/view/AccessibleText.h"

namespace polinom {
namespace {

QString Decoded(std::string_view cp1251) { return QString::fromStdString(Utf8FromCp1251(cp1251)); }

class MemoViewAccessibleTest : public TMemoViewFixture {
protected:
    void SetText(std::string cp1251) { SetCp1251Text(std::move(cp1251)); }

    QAccessibleInterface& Accessible() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&FView);
        if (accessible == nullptr) throw std::logic_error("the view has no accessible interface");
        return *accessible;
    }
    QAccessibleTextInterface& Text() {
        QAccessibleTextInterface* text = Accessible().textInterface();
        if (text == nullptr) throw std::logic_error("the view has no text interface");
        return *text;
    }
};

TEST_F(MemoViewAccessibleTest, EveryByteReadsAsTheCharacterTheConversionToUtf8Gives) {
    std::string every_byte(256, '\0');
    for (std::size_t byte = 0; byte < every_byte.size(); ++byte) every_byte[byte] = static_cast<char>(byte);
    const QString read = AccessibleTextOf(every_byte);
    ASSERT_EQ(read.size(), 256);
    for (std::size_t byte = 0; byte < every_byte.size(); ++byte) {
        SCOPED_TRACE(byte);
        const QString converted = Decoded(every_byte.substr(byte, 1));
        EXPECT_EQ(read[static_cast<qsizetype>(byte)],
                  converted.size() == 1 ? converted.front() : QChar(QChar::ReplacementCharacter));
    }
}

TEST_F(MemoViewAccessibleTest, AViewReadsAsAReadOnlyMultiLineTextAreaNamedByItsObject) {
    FView.setObjectName(QStringLiteral("Polinom1"));
    QAccessibleInterface& accessible = Accessible();
    EXPECT_EQ(accessible.role(), QAccessible::EditableText);
    EXPECT_EQ(accessible.text(QAccessible::Name), "Polinom1");
    EXPECT_TRUE(accessible.state().readOnly);
    EXPECT_TRUE(accessible.state().multiLine);
    EXPECT_TRUE(accessible.state().focusable);
    EXPECT_EQ(Text().characterCount(), 0);
    EXPECT_EQ(Text().text(0, 0), "");
}

TEST_F(MemoViewAccessibleTest, RangesOfALargeTextReadAsItsCharacters) {
    std::string text = Cp1251("Полином 1: 1");
    for (int power = 1; text.size() < 4'000'000; ++power) {
        text += '+';
        text += std::to_string(power * 7);
        text += "*(x^";
        text += std::to_string(power);
        text += ')';
        if (power % 50'000 == 0) text += Cp1251("\r\nРезультат:  ");
    }
    SetText(text);
    const int size = static_cast<int>(text.size());
    const int middle_break = static_cast<int>(text.find("\r\n", text.size() / 2));
    ASSERT_EQ(Text().characterCount(), size);
    struct TRangeCase {
        const char* Name;
        int Start;
        int End;
    };
    const TRangeCase cases[] = {
        {"the start", 0, 1000},         {"the middle, across a line break", middle_break - 500, middle_break + 500},
        {"the end", size - 1000, size}, {"past the end is cut at the end", size - 10, size + 10},
        {"an empty range", 10, 10},
    };
    for (const TRangeCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const std::size_t from = static_cast<std::size_t>(row.Start);
        const std::size_t to = std::min(static_cast<std::size_t>(row.End), text.size());
        EXPECT_EQ(Text().text(row.Start, row.End), Decoded(std::string_view(text).substr(from, to - from)));
    }
    EXPECT_TRUE(Text().text(middle_break, middle_break + 11).endsWith(QString::fromUtf8("\r\nРезультат")));
}

struct TUnitCase {
    const char* Name;
    QAccessible::TextBoundaryType Boundary;
    int Offset;
    const char* At;      // UTF-8
    const char* Before;  // null: not checked
    const char* After;
};

TEST_F(MemoViewAccessibleTest, CharactersWordsAndDisplayLinesAtBeforeAndAfterAnOffset) {
    SetText(Cp1251(TermLine() + "\r\n\r\nРезультат:  3"));
    const QStringList display = FView.VisibleLines();
    ASSERT_GE(display.size(), 3);
    const int second_line = static_cast<int>(display[0].size()) + 2;
    const std::string first = display[0].toStdString();
    const std::string second = display[1].toStdString();
    const std::string third = display[2].toStdString();
    const int result_line = static_cast<int>(FText.size() - Cp1251("Результат:  3").size());
    const TUnitCase cases[] = {
        {"a character", QAccessible::CharBoundary, 1, "о", "П", "л"},
        {"the first character has none before it", QAccessible::CharBoundary, 0, "П", "", "о"},
        {"a word and its neighbours", QAccessible::WordBoundary, 2, "Полином", "", " "},
        {"a word after a blank", QAccessible::WordBoundary, 8, "1:", " ", " "},
        {"a display line of a wrapped line", QAccessible::LineBoundary, second_line, second.c_str(), first.c_str(),
         third.c_str()},
        {"the last line, from its end", QAccessible::LineBoundary, static_cast<int>(FText.size()), "Результат:  3", "",
         ""},
        {"the empty line between", QAccessible::LineBoundary, result_line - 2, "", nullptr, "Результат:  3"},
    };
    for (const TUnitCase& row : cases) {
        SCOPED_TRACE(row.Name);
        int start = -1;
        int end = -1;
        const QString at = Text().textAtOffset(row.Offset, row.Boundary, &start, &end);
        EXPECT_EQ(at, QString::fromUtf8(row.At));
        EXPECT_EQ(Text().text(start, end), at) << "the offsets given are those of the text";
        if (row.Before != nullptr) {
            EXPECT_EQ(Text().textBeforeOffset(row.Offset, row.Boundary, &start, &end), QString::fromUtf8(row.Before));
        }
        EXPECT_EQ(Text().textAfterOffset(row.Offset, row.Boundary, &start, &end), QString::fromUtf8(row.After));
    }
}

TEST_F(MemoViewAccessibleTest, CaretAndSelectionReadAndSetThroughTheTextInterface) {
    SetText(Cp1251("Полином 1: 1+2*(x^1)\r\nРезультат:  3"));
    EXPECT_EQ(Text().cursorPosition(), 0);
    EXPECT_EQ(Text().selectionCount(), 0);

    FView.Select(2, 7);
    int start = -1;
    int end = -1;
    EXPECT_EQ(Text().cursorPosition(), 7);
    ASSERT_EQ(Text().selectionCount(), 1);
    Text().selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(2, 7));

    Text().setSelection(0, 23, 11);
    EXPECT_EQ(FView.SelectedText(), "1+2*(x^1)\r\nР");
    EXPECT_EQ(FView.Caret(), 11U);
    Text().removeSelection(0);
    EXPECT_EQ(Text().selectionCount(), 0);
    Text().setCursorPosition(5);
    EXPECT_EQ(FView.Caret(), 5U);
}

TEST_F(MemoViewAccessibleTest, ACharacterInViewHasItsScreenRectangleAndIsFoundThere) {
    FView.show();
    SetText(Cp1251("Полином 1: 1+2*(x^1)\r\nРезультат:  3"));
    for (const int offset : {0, 4, 24, 30}) {
        SCOPED_TRACE(offset);
        const QRect rect = Text().characterRect(offset);
        ASSERT_FALSE(rect.isEmpty());
        EXPECT_EQ(rect.height(), FView.LineHeight());
        EXPECT_EQ(Text().offsetAtPoint(rect.center() - QPoint(rect.width() / 4, 0)), offset);
    }
    EXPECT_LT(Text().characterRect(0).x(), Text().characterRect(4).x());
    EXPECT_LT(Text().characterRect(4).y(), Text().characterRect(24).y());
    EXPECT_EQ(Text().offsetAtPoint(FView.mapToGlobal(QPoint(-5, -5))), -1);
    FView.hide();
}

using TEvents = std::vector<std::pair<QAccessible::Event, QString>>;

void Hear(TEvents& heard, QAccessibleEvent* event) {
    QString detail;
    if (event->type() == QAccessible::TextInserted) {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        detail = QString::number(inserted->changePosition()) + ":" + inserted->textInserted();
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        detail = QString::number(removed->changePosition()) + ":" + QString::number(removed->textRemoved().size());
    } else if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        detail = QString::number(selection->selectionStart()) + "-" + QString::number(selection->selectionEnd());
    } else if (event->type() == QAccessible::TextCaretMoved) {
        detail = QString::number(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
    } else if (event->type() != QAccessible::VisibleDataChanged) {
        return;
    }
    heard.emplace_back(event->type(), detail);
}

TEST_F(MemoViewAccessibleTest, ChangesOfTextCaretAndSelectionAreAnnounced) {
    SetText("1,2,3\r\n");
    TEvents heard;
    TMemoViewAnnouncer::SetListener([&heard](QAccessibleEvent& event) { Hear(heard, &event); });

    FText += Cp1251("Сумма");
    FView.TextChanged(7);
    EXPECT_EQ(heard, (TEvents{{QAccessible::TextInserted, QString::fromUtf8("7:Сумма")}}));

    heard.clear();
    FView.Select(1, 4);
    EXPECT_EQ(heard, (TEvents{{QAccessible::TextCaretMoved, "4"}, {QAccessible::TextSelectionChanged, "1-4"}}));

    heard.clear();
    FText = "9";
    FView.TextChanged(0);
    EXPECT_EQ(heard, (TEvents{{QAccessible::TextRemoved, "0:12"},
                              {QAccessible::TextInserted, "0:9"},
                              {QAccessible::TextCaretMoved, "0"},
                              {QAccessible::TextSelectionChanged, "0-0"}}));

    heard.clear();
    FView.ScrollLines(1);
    EXPECT_EQ(heard, TEvents{}) << "a scroll moves neither caret nor selection";

    heard.clear();
    FText.append(kAccessibleTextLimit + 1, '7');
    FView.TextChanged(1);
    EXPECT_EQ(heard, (TEvents{{QAccessible::VisibleDataChanged, ""}})) << "megabytes are not sent as text";

    TMemoViewAnnouncer::SetListener({});
}

TEST_F(MemoViewAccessibleTest, TheContextMenuOffersCopyWhileSomethingIsSelectedAndSelectAll) {
    SetText(Cp1251("Результат:  3"));
    const auto entries = [this] {
        const std::unique_ptr<QMenu> menu = FView.CreateStandardContextMenu();
        QStringList shown;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            shown << action->text() + "|" + action->shortcut().toString() + "|" +
                         (action->isEnabled() ? "enabled" : "disabled");
        }
        return shown;
    };
    EXPECT_EQ(entries(), QStringList({"&Copy|Ctrl+C|disabled", "Select All|Ctrl+A|enabled"}));

    const std::unique_ptr<QMenu> menu = FView.CreateStandardContextMenu();
    menu->actions().back()->trigger();
    EXPECT_EQ(FView.SelectedText(), "Результат:  3");
    EXPECT_EQ(entries(), QStringList({"&Copy|Ctrl+C|enabled", "Select All|Ctrl+A|enabled"}));
    QApplication::clipboard()->clear();
    FView.CreateStandardContextMenu()->actions().front()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Результат:  3"));
}

// Keyboard users open the same menu with Shift+F10, as with the Menu key.
TEST_F(MemoViewAccessibleTest, ShiftF10OpensTheContextMenu) {
    SetText(Cp1251("Результат:  3"));
    QStringList opened;
    QTimer::singleShot(0, [&opened] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) opened << action->text();
            }
            menu->close();
        }
    });
    QTest::keyClick(&FView, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(opened, QStringList({"&Copy", "Select All"}));
}

}  // namespace
}  // namespace polinom
