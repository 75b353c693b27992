// TPolinom as a widget of a Qt Widgets program: its form read by Qt's own reader, assignments at
// run time, its messages through its signal and over the host's window, and its place in a layout.
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUiLoader>
#include <QVBoxLayout>
#include <memory>

#include "ModalBoxAnswerer.h"
#include "QtTest.h"
#include "platform/qt/MemoPeer.h"
#include "platform/qt/MessageBox.h"
#include "polinom/PolinomMessages.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/Dialogs.h"
#include "polinom/widgets/PolinomWidget.h"
#include "tests/support/ConstructionMessages.h"

namespace polinom {
namespace {

using test_support::kConstructionMessages;

// Qt's form reader knows the widget as a program's custom widget, without the designer plugin.
class TFormLoader final : public QUiLoader {
public:
    QWidget* createWidget(const QString& class_name, QWidget* parent, const QString& name) override {
        if (class_name != QStringLiteral("polinom::TPolinomWidget"))
            return QUiLoader::createWidget(class_name, parent, name);
        auto* widget = new TPolinomWidget(parent);
        widget->setObjectName(name);
        return widget;
    }
};

TMemoView& ViewOf(const TPolinomWidget& widget) {
    auto* peer = dynamic_cast<TQtMemoPeer*>(widget.component().Peer());
    if (peer == nullptr || peer->View() == nullptr) throw std::logic_error("the widget has no memo view");
    return *peer->View();
}

// What the widget's signal `message` carried, in order, as UTF-8.
class TSignalledMessages {
public:
    explicit TSignalledMessages(TPolinomWidget& widget) {
        QObject::connect(&widget, &TPolinomWidget::message,
                         [this](const QString& text) { FMessages.push_back(text.toStdString()); });
    }
    const std::vector<std::string>& Messages() const { return FMessages; }
    // Runs the event loop until count messages in all have come; false when they have not in 5 s.
    bool WaitFor(std::size_t count) const {
        return QTest::qWaitFor([this, count] { return FMessages.size() >= count; }, 5000);
    }

private:
    std::vector<std::string> FMessages;
};

std::vector<std::string> Concatenated(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The messages of an assignment of 1,2,3 and 4,5,6 to a component that has not recomputed yet.
const std::vector<std::string> kFirstAssignmentMessages = {"SetPolinoms", "Addition", "1,2,3\r\n4,5,6\r\n", "", ""};
constexpr std::string_view kSum =
    "Полином 1: 1+2*(x^1)+3*(x^2)\r\n\r\nПолином 2: 4+5*(x^1)+6*(x^2)\r\n\r\nРезультат:  5+7*(x^1)+9*(x^2)\r\n\r\n";

// A form that turns the boxes off last, after a refused delimiter has brought a message.
constexpr const char* kQuietForm = R"(<ui version="4.0">
 <widget class="QWidget" name="HostForm">
  <layout class="QVBoxLayout" name="layout">
   <item>
    <widget class="polinom::TPolinomWidget" name="polinom1">
     <property name="delimiter"><string>:</string></property>
     <property name="polinoms"><stringlist><string>1,2,3</string><string>4,5,6</string></stringlist></property>
     <property name="messageBoxesEnabled"><bool>false</bool></property>
    </widget>
   </item>
  </layout>
 </widget>
</ui>)";

class PolinomWidgetTest : public TQtTest {
protected:
    void TearDown() override {
        FHost.reset();
        TQtTest::TearDown();
    }

    // Reads the form of PolinomWidgetForm.ui and lets the event loop run, which answers the boxes
    // its widget shows.
    TPolinomWidget& ReadForm() {
        QFile file(QStringLiteral(POLINOM_WIDGET_FORM));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no form file");
        TPolinomWidget& widget = ReadForm(file);
        if (!FAnswerer.WaitForMessages(kConstructionMessages.size()))
            throw std::runtime_error("the construction's boxes did not open");
        return widget;
    }

    // Reads form, and leaves the widget's messages to the event loop.
    TPolinomWidget& ReadForm(QIODevice& form) {
        TFormLoader loader;
        FHost.reset(loader.load(&form));
        if (FHost == nullptr) throw std::runtime_error(loader.errorString().toStdString());
        auto* widget = FHost->findChild<TPolinomWidget*>(QStringLiteral("polinom1"));
        if (widget == nullptr) throw std::runtime_error("the form has no polinom1");
        return *widget;
    }

    TModalBoxAnswerer FAnswerer;
    std::unique_ptr<QWidget> FHost;
};

TEST_F(PolinomWidgetTest, AFormReadAppliesTheStoredPropertiesAsForm1sDescriptionDoes) {
    const TPolinomWidget& widget = ReadForm();
    // The construction's messages, and none of an assignment: the lines were loaded, not assigned.
    EXPECT_EQ(FAnswerer.Messages(), kConstructionMessages);
    EXPECT_EQ(widget.delimiter(), QStringLiteral(","));
    EXPECT_EQ(widget.polinoms(), (QStringList{QStringLiteral("1,2,3"), QStringLiteral("4,5,6")}));
    EXPECT_EQ(widget.text(), QString());
    EXPECT_EQ(widget.lastOutcome(), TPolinomWidget::Outcome::NotRun);
    // Named as the form names it, for screen readers as for the component.
    EXPECT_EQ(ViewOf(widget).objectName(), QStringLiteral("polinom1"));
    EXPECT_EQ(widget.component().Name(), "polinom1");
    // Shown, the form still has not recomputed.
    FHost->show();
    EXPECT_EQ(widget.text(), QString());
    EXPECT_EQ(FAnswerer.Messages().size(), kConstructionMessages.size());
}

TEST_F(PolinomWidgetTest, AnAssignmentAtRunTimeRecomputesAndSignalsTheOutcome) {
    TPolinomWidget& widget = ReadForm();
    FHost->show();
    QSignalSpy recomputed(&widget, &TPolinomWidget::recomputed);
    widget.setPolinoms({QStringLiteral("1;2"), QStringLiteral("3")});
    // The delimiter is ",": "1;2" is not a line of coefficients.
    ASSERT_EQ(recomputed.count(), 1);
    EXPECT_EQ(recomputed.at(0).at(0).value<TPolinomWidget::Outcome>(), TPolinomWidget::Outcome::IncorrectInput);
    EXPECT_EQ(FAnswerer.Messages().back(), kIncorrectInputMessage);
    EXPECT_EQ(widget.text(), QString());

    widget.setDelimiter(QStringLiteral(";"));
    widget.setPolinoms({QStringLiteral("1;2"), QStringLiteral("3")});
    ASSERT_EQ(recomputed.count(), 2);
    EXPECT_EQ(recomputed.at(1).at(0).value<TPolinomWidget::Outcome>(), TPolinomWidget::Outcome::Written);
    EXPECT_EQ(widget.text().toStdString(),
              "Полином 1: 1+2*(x^1)\r\n\r\nПолином 2: 3\r\n\r\nРезультат:  4+2*(x^1)\r\n\r\n");
    // The memo view shows the same text the component holds.
    EXPECT_EQ(ViewOf(widget).VisibleLines().front(), QString::fromUtf8("Полином 1: 1+2*(x^1)"));
}

TEST_F(PolinomWidgetTest, ARefusedDelimiterShowsTheComponentsMessageAndTakesTheComma) {
    TPolinomWidget& widget = ReadForm();
    FHost->show();
    const std::size_t before = FAnswerer.Messages().size();
    for (const QString& refused : {QStringLiteral(":"), QStringLiteral(",,"), QString(), QStringLiteral("ж")}) {
        widget.setDelimiter(QStringLiteral(";"));
        widget.setDelimiter(refused);
        EXPECT_EQ(widget.delimiter(), QStringLiteral(",")) << refused.toStdString();
    }
    EXPECT_EQ(FAnswerer.Messages().size(), before + 4);
    EXPECT_EQ(FAnswerer.Messages().back(), kDelimiterMessage);
}

// Held while the program that made the widget goes on, then shown once the event loop runs, each
// signalled before its box opens.
TEST_F(PolinomWidgetTest, TheConstructionBoxesOpenInOrderOverTheHostsWindowOnceTheEventLoopRuns) {
    FHost = std::make_unique<QWidget>();
    FHost->resize(400, 200);
    auto* widget = new TPolinomWidget(FHost.get());
    const TSignalledMessages signalled(*widget);
    std::vector<QWidget*> owners;
    std::vector<std::size_t> signalled_when_open;
    FAnswerer.SetInspector([&](TMessageBox& box) {
        owners.push_back(box.parentWidget());
        signalled_when_open.push_back(signalled.Messages().size());
    });
    FHost->show();
    EXPECT_EQ(FAnswerer.Messages(), std::vector<AnsiString>{});
    ASSERT_TRUE(FAnswerer.WaitForMessages(kConstructionMessages.size()));
    EXPECT_EQ(FAnswerer.Messages(), kConstructionMessages);
    EXPECT_EQ(signalled.Messages(), kConstructionMessages);
    EXPECT_EQ(signalled_when_open, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(owners, std::vector<QWidget*>(kConstructionMessages.size(), FHost.get()));
    EXPECT_EQ(widget->window(), FHost.get());
}

// Where nobody answers a box (the offscreen platform here): turned off at once, no box opens, the
// messages come through the signal with their exact texts, and an assignment recomputes.
TEST_F(PolinomWidgetTest, WithBoxesOffEveryMessageComesThroughTheSignalAndNoBoxOpens) {
    FHost = std::make_unique<QWidget>();
    auto* widget = new TPolinomWidget(FHost.get());
    widget->setMessageBoxesEnabled(false);
    const TSignalledMessages signalled(*widget);
    ASSERT_TRUE(signalled.WaitFor(kConstructionMessages.size()));
    EXPECT_EQ(signalled.Messages(), kConstructionMessages);

    widget->assignPolinoms({QStringLiteral("1,2,3"), QStringLiteral("4,5,6")});
    EXPECT_EQ(signalled.Messages(), Concatenated(kConstructionMessages, kFirstAssignmentMessages));
    EXPECT_EQ(widget->text().toStdString(), kSum);
    widget->setDelimiter(QStringLiteral("!"));
    EXPECT_EQ(signalled.Messages().back(), kDelimiterMessage);
    QApplication::processEvents();
    EXPECT_EQ(FAnswerer.Messages(), std::vector<AnsiString>{});
    EXPECT_FALSE(widget->messageBoxesEnabled());
}

// A form read with its boxes off: what its reading brought (a refused delimiter, whatever the order
// of the properties) comes after the construction's, through the signal; shown, the widget
// recomputes on an assignment as any run-time widget does.
TEST_F(PolinomWidgetTest, AFormThatTurnsTheBoxesOffGetsItsReadingsMessagesThroughTheSignal) {
    QBuffer form;
    form.setData(kQuietForm);
    ASSERT_TRUE(form.open(QIODevice::ReadOnly));
    TPolinomWidget& widget = ReadForm(form);
    const TSignalledMessages signalled(widget);
    FHost->show();
    std::vector<std::string> expected = Concatenated(kConstructionMessages, {std::string(kDelimiterMessage)});
    ASSERT_TRUE(signalled.WaitFor(expected.size()));
    EXPECT_EQ(signalled.Messages(), expected);
    EXPECT_EQ(widget.delimiter(), QStringLiteral(","));
    EXPECT_EQ(widget.text(), QString());

    widget.setPolinoms({QStringLiteral("1,2,3"), QStringLiteral("4,5,6")});
    EXPECT_EQ(signalled.Messages(), Concatenated(expected, kFirstAssignmentMessages));
    EXPECT_EQ(widget.text().toStdString(), kSum);
    QApplication::processEvents();
    EXPECT_EQ(FAnswerer.Messages(), std::vector<AnsiString>{});
}

TEST_F(PolinomWidgetTest, ItResizesWithItsLayoutAndTheWrapFollows) {
    TPolinomWidget& widget = ReadForm();
    FHost->resize(600, 200);
    FHost->show();
    widget.assignPolinoms({QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"), QStringLiteral("1")});
    QApplication::processEvents();
    TMemoView& view = ViewOf(widget);
    EXPECT_EQ(view.geometry(), widget.rect());
    EXPECT_EQ(widget.component().Width(), widget.width());
    const std::size_t wide_line = view.Layout().LineAt(0).End;

    // The layout leaves the widget less room. (Not the window made smaller: on Wayland the window's
    // size is the compositor's to settle, which may answer a resize with the size it knew.)
    const int width_before = widget.width();
    FHost->layout()->setContentsMargins(0, 0, 360, 0);
    QApplication::processEvents();
    EXPECT_LT(widget.width(), 250) << "from " << width_before << ", in a window " << FHost->width()
                                   << " wide; the widget's least width " << widget.minimumSizeHint().width();
    EXPECT_EQ(view.geometry(), widget.rect());
    EXPECT_EQ(widget.component().Height(), widget.height());
    EXPECT_LT(view.Layout().LineAt(0).End, wide_line);
}

// Focus goes to the text box, whose keys are Polinom1's: Ctrl+A, Ctrl+C copy the text, LF line ends.
TEST_F(PolinomWidgetTest, AWidgetTakesFocusAndCopiesAsATextBoxDoes) {
    TPolinomWidget& widget = ReadForm();
    FHost->show();
    widget.assignPolinoms({QStringLiteral("1"), QStringLiteral("2")});
    // The boxes of the assignment have closed: the host is the active window again.
    FHost->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return FHost->isActiveWindow(); }, 5000));
    widget.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &ViewOf(widget));
    EXPECT_NE(widget.focusPolicy() & Qt::TabFocus, 0);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Полином 1: 1\n\nПолином 2: 2\n\nРезультат:  3\n\n");
}

TEST_F(PolinomWidgetTest, ADesignersCopyShowsNoMessageAndOnlyLoadsItsLines) {
    FHost = std::make_unique<QWidget>();
    auto* widget = new TPolinomWidget(TPolinomWidget::Mode::Design, FHost.get());
    FHost->show();
    QSignalSpy recomputed(widget, &TPolinomWidget::recomputed);
    const TSignalledMessages signalled(*widget);
    widget->setDelimiter(QStringLiteral(":"));
    widget->setPolinoms({QStringLiteral("1"), QStringLiteral("2")});
    QApplication::processEvents();
    EXPECT_EQ(FAnswerer.Messages(), std::vector<AnsiString>{});
    EXPECT_EQ(signalled.Messages(), std::vector<std::string>{});
    // Quiet whatever the form keeps for run time.
    EXPECT_TRUE(widget->messageBoxesEnabled());
    EXPECT_EQ(recomputed.count(), 0);
    EXPECT_EQ(widget->text(), QString());
    EXPECT_EQ(widget->polinoms(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// A program that takes the component's messages itself gets every one of them, the construction's
// and an assignment's, as they come; no box opens over its window and the widget signals none.
TEST_F(PolinomWidgetTest, AProgramsOwnPresenterTakesEveryMessageAndNoBoxOpens) {
    class TRecorder final : public TMessagePresenter {
    public:
        void ShowMessage(const AnsiString& text) override { Messages.push_back(text); }
        std::vector<AnsiString> Messages;
    } recorder;
    const TScopedMessagePresenter routed(recorder);
    FHost = std::make_unique<QWidget>();
    auto* widget = new TPolinomWidget(FHost.get());
    EXPECT_EQ(recorder.Messages, kConstructionMessages);
    const TSignalledMessages signalled(*widget);
    FHost->show();
    QApplication::processEvents();
    widget->setPolinoms({QStringLiteral("1"), QStringLiteral("2")});
    QApplication::processEvents();

    EXPECT_EQ(FAnswerer.Messages(), std::vector<AnsiString>{});
    EXPECT_EQ(signalled.Messages(), std::vector<std::string>{});
    std::vector<AnsiString> expected = kConstructionMessages;
    for (const char* message : {"SetPolinoms", "Addition", "1\r\n2\r\n", "", ""}) expected.emplace_back(message);
    EXPECT_EQ(recorder.Messages, expected);
    EXPECT_EQ(widget->text().toStdString(), "Полином 1: 1\r\n\r\nПолином 2: 2\r\n\r\nРезультат:  3\r\n\r\n");
}

}  // namespace
}  // namespace polinom
