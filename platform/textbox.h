#pragma once

#include "platform/control.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace platform {

// One line the child types into.
class TextBox final : public ControlOf<QLineEdit> {
public:
    explicit TextBox(Container& parent);
    QString Text() const;
    // Raises Change before it returns, and only when the text really changes.
    void setText(const QString& text);
    // The most characters typing and pasting may make; 0: no limit.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    // A locked box keeps its text against typing, pasting and cutting; it still takes the
    // focus, clicks and KeyPress, and the program can still set its text.
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    void setAlignment(Alignment alignment);
    // 0: no edge.
    void setBorderStyle(int style);

    // The typed character's code (22 for pasting, 24 for cutting; "?" for a character the code
    // page cannot hold, which is still typed as it is); setting it to 0 discards the key.
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> Change;
    std::function<void()> DblClick;
    // The box has just taken the focus, by a key, the mouse or the program.
    std::function<void()> GotFocus;

private:
    friend class TextBoxWidget;
    void applyColors() override;
    // character: what was typed when the code page cannot hold it, typed as it is unless
    // KeyPress changes the code.
    void typed(int code, const QString& character = {});
    void paste(const QString& text);
    int maxLength_ = 0;
    bool locked_ = false;
};

} // namespace platform
