/*
 * Turns the key, input-method and mouse events of a line edit into character codes and applies
 * them to its text. The widget translates an event and calls typed, which first offers the code to
 * KeyPress and then applies whatever code the handler leaves. Characters and clipboard text both
 * go in through paste, which keeps the length limit; setText goes to the line directly and isn't
 * bound by the limit or the lock. Keys without a code of their own, such as the arrows and Delete,
 * stay with QLineEdit.
 */
#include "platform/textbox.h"

#include "platform/application.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "platform/widgetparts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace platform {

using namespace detail;

class TextBoxWidget final : public QLineEdit {
public:
    explicit TextBoxWidget(TextBox& owner) : owner_(owner) {
        // The menu and a drop would change the text inside QLineEdit, past KeyPress and MaxLength.
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setDragEnabled(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Pasting and cutting type their control codes, so a key filter can refuse them.
        if (event->matches(QKeySequence::Paste)) {
            owner_.typed(KeyCtrlV);
            return;
        }
        if (event->matches(QKeySequence::Cut)) {
            owner_.typed(KeyCtrlX);
            return;
        }
        // These keys are looked up first because their text is a control character, which
        // typesText refuses; they would then reach QLineEdit without KeyPress.
        if (const int code = keyCode(*event); code > 0)
            owner_.typed(code);
        else if (typesText(*event))
            typeText(event->text());
        else
            QLineEdit::keyPressEvent(event);
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        // Text still being composed is QLineEdit's to show. Only a plain commit is typed here,
        // character by character, so that KeyPress sees it as it sees keys.
        if (!event->preeditString().isEmpty() || event->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        typeText(event->commitString());
    }
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // Comes after the base class, which selects the whole text when the focus arrives by Tab;
        // a selection made by the handler therefore stays.
        if (owner_.GotFocus)
            app().dispatch(owner_.GotFocus);
    }
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        mouse_.press(owner_, *event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        mouse_.doubleClick(owner_.DblClick, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        mouse_.release(owner_, *event);
    }

private:
    // The code of a key that types a control code, or -1.
    static int keyCode(const QKeyEvent& event) {
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyEnter;
        case Qt::Key_Backspace:
            return KeyBackspace;
        case Qt::Key_Escape:
            return KeyEscape;
        default:
            return -1;
        }
    }
    static bool typesText(const QKeyEvent& event) {
        const QString text = event.text();
        // Ctrl and Meta combinations are shortcuts, not text. Only the first character is tested
        // here; typeText leaves out control characters further on.
        return !text.isEmpty() && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
               text.front().unicode() >= 32 && text.front().unicode() != 127;
    }
    // Each character in turn, whole (a letter beyond the basic plane is two QChars). One the
    // code page cannot hold shows KeyPress the question mark the old platform put in its place,
    // and is typed as it is unless the key filter changes it.
    void typeText(const QString& text) {
        for (qsizetype i = 0; i < text.size();) {
            // For "a" followed by U+1F600, three QChars, i goes 0, 1, 3. A high surrogate at the
            // very end counts as one.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            i += length;
            if (character.front().unicode() < 32 || character.front().unicode() == 127)
                continue;
            // The cast keeps codes above 127 positive where char is signed: "é" is 233, not -23.
            if (fitsCp1252(character))
                owner_.typed(static_cast<unsigned char>(toCp1252(character).front()));
            else
                owner_.typed(Unstorable, character);
        }
    }
    static constexpr int Unstorable = '?';

    TextBox& owner_;
    MouseOrder mouse_;
};

// The widget is made before the TextBox's own members exist, so its constructor may store the
// reference but not use the owner.
TextBox::TextBox(Container& parent)
    : ControlOf(parent, std::make_unique<TextBoxWidget>(*this), Layer::Above, true) {
    auto& line = view();
    // textChanged, unlike textEdited, also comes for a text set by the program.
    QObject::connect(&line, &QLineEdit::textChanged, [this] { raise(Change); });
    applyColors();
}

QString TextBox::Text() const {
    return view().text();
}

void TextBox::setText(const QString& text) {
    auto& line = view();
    // Setting even the same text would move the cursor to the end and clear the selection and the
    // undo history.
    if (line.text() != text)
        line.setText(text);
}

void TextBox::setAlignment(Alignment alignment) {
    view().setAlignment(qtAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::setBorderStyle(int style) {
    view().setFrame(style != 0);
}

void TextBox::typed(int code, const QString& character) {
    // KeyPress gets the code by reference; the copy shows afterwards whether it was changed.
    const int typedCode = code;
    if (KeyPress) {
        raise([this, &code] { KeyPress(code); });
        if (app().ended())
            return;
    }
    auto& line = view();
    // Tested after KeyPress, so the handler hears Enter, Escape and the keys of a locked box
    // although none of them changes the text.
    if (code == 0 || code == KeyEnter || code == KeyEscape || locked_)
        return;
    // From here the code is the one KeyPress left: a handler that turns a letter into KeyBackspace
    // deletes instead of typing.
    if (code == KeyBackspace) {
        line.backspace();
        return;
    }
    if (code == KeyCtrlV) {
        paste(QGuiApplication::clipboard()->text());
        return;
    }
    if (code == KeyCtrlX) {
        line.cut();
        return;
    }
    // An emoji comes as code 63 with itself as character: left at 63 it goes in whole, changed to
    // 42 it becomes "*". An ordinary character comes without one and is made from its code, so 233
    // gives "é".
    paste(!character.isEmpty() && code == typedCode ? character
                                                    : fromCp1252(QByteArray(1, char(code))));
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    // locked_ stops what goes through typed; read-only also stops the keys QLineEdit handles
    // itself, such as Delete.
    view().setReadOnly(locked);
}

void TextBox::paste(const QString& text) {
    if (locked_)
        return;
    auto& line = view();
    QString insert = text;
    if (maxLength_ > 0) {
        // The insertion replaces the selection, so selected characters count as room: with a limit
        // of 5 and "bc" selected in "abcd", 5 - (4 - 2) leaves 3. The room is negative when the
        // program has set a longer text, hence the 0 below.
        const auto room = maxLength_ - (line.text().size() - line.selectedText().size());
        insert.truncate(std::max<qsizetype>(0, room));
    }
    // Inserting an empty text would still delete the selection.
    if (!insert.isEmpty())
        line.insert(insert);
}

void TextBox::applyColors() {
    setColor(widget(), QPalette::Base, backColorSet() ? BackColor() : WindowBackground);
    setColor(widget(), QPalette::Text, ForeColor());
}

} // namespace platform
