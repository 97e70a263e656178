#pragma once

#include "platform/control.h"

#include <QString>

#include <functional>

class QListWidget;

namespace platform {

// A list of lines of which the child chooses one.
class ListBox final : public ControlOf<QListWidget> {
public:
    explicit ListBox(Container& parent);
    // At index, or at the end for -1.
    void AddItem(const QString& item, int index = -1);
    void Clear();
    // The line at index; empty outside the list.
    QString List(int index) const;
    int ListCount() const;
    // The chosen line; -1 when none is.
    int ListIndex() const;
    // Raises Click, as the child's selection does.
    void setListIndex(int index);
    std::function<void()> DblClick;

private:
    void applyColors() override;
    bool quiet_ = false;
};

} // namespace platform
