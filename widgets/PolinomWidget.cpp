#include "polinom/widgets/PolinomWidget.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QResizeEvent>
#include <QShowEvent>

#include "platform/qt/MemoPeer.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/CodePage1251.h"
#include "widgets/HostControl.h"
#include "widgets/WidgetMessagePresenter.h"

namespace polinom {
namespace {

AnsiString AnsiFrom(const QString& text) { return Cp1251FromUtf8(text.toStdString()); }

QString QStringFrom(const AnsiString& text) { return QString::fromStdString(Utf8FromCp1251(text)); }

// A delimiter of other than one character of the code page cannot be allowed: it goes to the
// component as a character it refuses, so that the component's own message and fallback apply.
char DelimiterFrom(const QString& value) {
    constexpr char kRefused = '\0';
    if (value.size() != 1) return kRefused;
    const AnsiString character = AnsiFrom(value);
    return character.size() == 1 ? character.front() : kRefused;
}

TPolinomWidget::Outcome OutcomeOf(TRecomputeOutcome outcome) {
    switch (outcome) {
        case TRecomputeOutcome::NotRun:
            return TPolinomWidget::Outcome::NotRun;
        case TRecomputeOutcome::Written:
            return TPolinomWidget::Outcome::Written;
        case TRecomputeOutcome::IncorrectInput:
            return TPolinomWidget::Outcome::IncorrectInput;
        case TRecomputeOutcome::OutOfMemory:
            return TPolinomWidget::Outcome::OutOfMemory;
    }
    return TPolinomWidget::Outcome::NotRun;
}

}  // namespace

// The component and what it lives in: the host control whose window is the widget, and the
// presenter of its messages. Declared in the order they are made.
class TPolinomWidget::TImplementation {
public:
    TImplementation(TPolinomWidget& widget, Mode mode)
        : FMode(mode),
          FPresenter(widget, mode == Mode::Design,
                     [&widget] { return widget.isSignalConnected(QMetaMethod::fromSignal(&TPolinomWidget::message)); }),
          FHost(widget),
          FPolinom(MakePolinom()) {
        FHost.MakeWindowOf(*FPolinom);
    }

    // Every call into the component shows its messages through the widget, unless the program
    // chose a presenter of its own.
    template <typename TWork>
    void WithMessages(TWork work) {
        const TScopedWindowSystemPresenter presenter(FPresenter);
        work(*FPolinom);
    }

    TMemoView* View() const {
        const auto* peer = dynamic_cast<const TQtMemoPeer*>(FPolinom->Peer());
        return peer != nullptr ? peer->View() : nullptr;
    }

    TPolinom& Polinom() const { return *FPolinom; }
    TWidgetMessagePresenter& Presenter() { return FPresenter; }
    bool ReadingForm() const { return FMode == Mode::Design || !FShown; }
    void Shown() { FShown = true; }

private:
    std::unique_ptr<TPolinom> MakePolinom() {
        const TScopedWindowSystemPresenter presenter(FPresenter);
        return std::make_unique<TPolinom>(nullptr);
    }

    const Mode FMode;
    bool FShown = false;
    TWidgetMessagePresenter FPresenter;
    THostControl FHost;
    const std::unique_ptr<TPolinom> FPolinom;
};

TPolinomWidget::TPolinomWidget(QWidget* parent) : TPolinomWidget(Mode::Run, parent) {}

TPolinomWidget::TPolinomWidget(Mode mode, QWidget* parent)
    : QWidget(parent), FImplementation(std::make_unique<TImplementation>(*this, mode)) {
    if (TMemoView* view = FImplementation->View()) {
        setFocusProxy(view);
        setFocusPolicy(view->focusPolicy());
        // A screen reader names the text box by its object name, as it names Polinom1: the
        // widget's, which a form's reader sets once the widget is made.
        connect(this, &QObject::objectNameChanged, view, [this, view](const QString& name) {
            view->setObjectName(name);
            component().SetName(AnsiFrom(name));
        });
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Once the program that made the widget has given control back to the event loop, it has had
    // its chance to connect and to choose; a widget destroyed before that never delivers.
    QMetaObject::invokeMethod(
        this, [this] { FImplementation->Presenter().Release(); }, Qt::QueuedConnection);
}

TPolinomWidget::~TPolinomWidget() = default;

QString TPolinomWidget::delimiter() const { return QStringFrom(AnsiString(1, component().Delimiter())); }

void TPolinomWidget::setDelimiter(const QString& value) {
    const char character = DelimiterFrom(value);
    FImplementation->WithMessages([character](TPolinom& polinom) { polinom.SetDelimiter(character); });
}

QStringList TPolinomWidget::polinoms() const {
    QStringList lines;
    const TStrings& list = *component().Polinoms();
    for (int index = 0; index < list.Count(); ++index) lines.append(QStringFrom(list.Get(index)));
    return lines;
}

// As a form description fills the list: in place, with nothing that an assignment runs.
void TPolinomWidget::setPolinoms(const QStringList& lines) {
    if (!ReadingForm()) {
        assignPolinoms(lines);
        return;
    }
    TStrings& list = *component().Polinoms();
    list.Clear();
    for (const QString& line : lines) list.Add(AnsiFrom(line));
}

void TPolinomWidget::assignPolinoms(const QStringList& lines) {
    TStringList list;
    for (const QString& line : lines) list.Add(AnsiFrom(line));
    FImplementation->WithMessages([&list](TPolinom& polinom) { polinom.SetPolinoms(&list); });
    emit recomputed(lastOutcome());
}

QString TPolinomWidget::text() const { return QStringFrom(component().Text()); }

TPolinomWidget::Outcome TPolinomWidget::lastOutcome() const { return OutcomeOf(component().LastRecompute()); }

TPolinom& TPolinomWidget::component() const { return FImplementation->Polinom(); }

bool TPolinomWidget::messageBoxesEnabled() const { return FImplementation->Presenter().BoxesEnabled(); }

void TPolinomWidget::setMessageBoxesEnabled(bool enabled) { FImplementation->Presenter().SetBoxesEnabled(enabled); }

// Polinom1's size on Form1.
QSize TPolinomWidget::sizeHint() const { return {340, 105}; }

void TPolinomWidget::showEvent(QShowEvent* event) {
    FImplementation->Shown();
    QWidget::showEvent(event);
}

void TPolinomWidget::resizeEvent(QResizeEvent* event) {
    component().SetBounds(0, 0, event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

// A form's reader (uic's code, QUiLoader) sets the stored properties before the form is shown;
// a designer's copy is a form being read all the time.
bool TPolinomWidget::ReadingForm() const { return FImplementation->ReadingForm(); }

}  // namespace polinom
