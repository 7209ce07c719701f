/*
 * Shows editable text in a Qt line or multi-line editor and keeps the program's copy of it in
 * Text. Keys and mouse input go to the editor, after which TakeText passes a changed text to
 * SetText, which cuts it to the length limit and raises Change. Apply works the other way, from
 * Text to the editor, and notes in shown_ what the editor then holds, so that the next edit can be
 * recognised.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// The widget edits the text, and the peer takes it back after each key or click.
class TextPeer : public Control::Peer {
public:
    TextPeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
        : Peer(window, parent, design), Text(std::exchange(Caption, {})) {
        // Exactly one of lines_ and line_ is set here, and the other methods choose their branch
        // by which one is null.
        if (Is(Style::Wrap)) {
            lines_ = &Make<QPlainTextEdit>();
            lines_->setReadOnly(Is(Style::ReadOnly));
            lines_->document()->setDocumentMargin(2);
        } else {
            line_ = &Make<QLineEdit>();
            line_->setReadOnly(Is(Style::ReadOnly));
            if (Is(Style::Centred)) line_->setAlignment(Qt::AlignCenter);
            if (Is(Style::RightAligned)) line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        Widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    bool TakesFocus() const override { return true; }

    bool UsesKey(const QKeyEvent& event) const override {
        using enum Key;
        const KeyEvent key = KeyOf(event);
        if (key.Keys.Alt) return false;
        // With Ctrl, codes from A up are kept only for select all, copy, paste, cut and undo.
        // Lower codes go on to the test below.
        if (key.Code >= A && key.Keys.Ctrl) {
            return key.Code == A || key.Code == C || key.Code == V || key.Code == X || key.Code == Z;
        }
        const bool function = key.Code >= F1 && key.Code <= F6;
        return !function && key.Code != Escape && key.Code != Tab && key.Code != Shift && key.Code != Ctrl &&
               key.Code != Alt;
    }

    void OnKey(QKeyEvent& event) override {
        const Caret before = CaretNow();
        // QWidget makes event protected but QObject leaves it public, hence the cast.
        static_cast<QObject*>(Widget)->event(&event);
        TakeText(before);
    }

    void OnMouse(const MouseInput& input) override {
        // The part under the pointer is chosen at the press and kept for the moves and the
        // release, so a drag that leaves a scroll bar still moves it.
        if (input.Type == QEvent::MouseButtonPress || !pressed_) {
            QWidget* const part = Widget->childAt((input.At * Scale()).toPoint());
            pressed_ = part ? part : Widget;
        }
        const Caret before = CaretNow();
        Forward(input, *pressed_);
        TakeText(before);
    }

    void OnWheel(int steps) override {
        if (lines_) lines_->verticalScrollBar()->setValue(lines_->verticalScrollBar()->value() + steps);
    }

    void SetText(std::string text) {
        if (MaxLength > 0 && std::ssize(text) > MaxLength) text.resize(MaxLength);
        if (text == Text) return;
        Text = std::move(text);
        Refresh();
        Owner->Change();
    }

    std::string Text;
    int MaxLength = 0;

protected:
    void Apply() override {
        constexpr int NoLimit = 32767;
        Peer::Apply();
        if (line_) {
            const int limit = MaxLength > 0 ? MaxLength : NoLimit;
            // Setting a limit can reset the caret and the selection, so an unchanged one is not
            // set again.
            if (limit != line_->maxLength()) line_->setMaxLength(limit);
        }
        // Writing the text would lose the caret and the undo history, so it is done only when the
        // editor shows something else.
        if (const QString text = ToShow(); Shown() != text) {
            line_ ? line_->setText(text) : lines_->setPlainText(text);
            if (line_ && !Owner->HasFocus()) line_->setCursorPosition(0);
        }
        shown_ = Shown();
    }

private:
    QString Shown() const { return line_ ? line_->text() : lines_->toPlainText(); }

    // A long fraction that is only read shows the decimals that fit, and no half of a digit.
    QString ToShow() const {
        constexpr int frame = 8;
        QString text = ToQString(Text);
        if (!line_ || !line_->isReadOnly()) return text;
        const int room = line_->width() - frame;
        // Whole digits are never cut, because the loop ends once the point is gone. If only "3."
        // fits of "3.14", the point goes too and "3" is left.
        while (text.contains('.') && (text.endsWith('.') || line_->fontMetrics().horizontalAdvance(text) > room)) {
            text.chop(1);
        }
        return text;
    }

    // The selection runs from the anchor to the caret.
    struct Caret {
        int Anchor = 0;
        int Position = 0;
    };

    Caret CaretNow() const {
        if (lines_) return {lines_->textCursor().anchor(), lines_->textCursor().position()};
        const int position = line_->cursorPosition();
        if (!line_->hasSelectedText()) return {position, position};
        const int start = line_->selectionStart();
        // The line editor tells only where the selection starts and where the caret is, so the
        // anchor is the other end. With 2 to 5 selected and the caret at 2, the anchor is 5, and
        // PutCaret restores this with a length of -3.
        return {position == start ? line_->selectionEnd() : start, position};
    }

    void PutCaret(Caret caret) {
        if (line_) return line_->setSelection(caret.Anchor, caret.Position - caret.Anchor);
        QTextCursor cursor = lines_->textCursor();
        cursor.setPosition(caret.Anchor);
        cursor.setPosition(caret.Position, QTextCursor::KeepAnchor);
        lines_->setTextCursor(cursor);
    }

    // A handler that puts back the text of before the edit has refused it, and the caret goes back with the text.
    void TakeText(Caret before) {
        // This is the text from before the edit, copied because SetText may refresh and so replace
        // shown_.
        const QString edited = shown_;
        if (Shown() == edited) return;
        SetText(FromQString(Shown()));
        // SetText returns without refreshing when the cut text equals Text. With a limit of 5, an
        // "f" typed after "abcde" in a multi-line box is taken out again here.
        Refresh();
        if (Shown() == edited) PutCaret(before);
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    QWidget* pressed_ = nullptr;
    QString shown_;
};

}  // namespace

std::unique_ptr<Control> MakeTextBox(Control::Peer& parent, const ControlDesign& design) {
    return MakeControl<TextBox, TextPeer>(parent, design);
}

std::string TextBox::Text() const {
    return PeerOf<TextPeer>(*this).Text;
}

void TextBox::SetText(const std::string& text) {
    PeerOf<TextPeer>(*this).SetText(text);
}

void TextBox::SetMaxLength(int length) {
    PeerOf<TextPeer>(*this).MaxLength = length;
    // Passing the text through SetText cuts it to the new limit. The Refresh after it is needed
    // when the text already fits, as SetText then does nothing.
    SetText(Text());
    Native().Refresh();
}

}  // namespace zentrova
