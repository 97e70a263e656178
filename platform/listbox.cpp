/*
 * Presents a Qt list as a control and decides which changes of the current row count as a Click.
 * Mouse events go from the widget to the owner's handlers through the application's dispatch,
 * while row changes arrive by currentRowChanged. The owner sets quiet_ around its own changes to
 * the list, so that these don't raise Click through that signal.
 */
#include "platform/listbox.h"

#include "platform/application.h"
#include "platform/widgetparts.h"

#include <QListWidget>
#include <QMouseEvent>

namespace platform {

using namespace detail;

namespace {

// Taking the focus chooses no entry: only a click, a key or the program does. Choosing an
// entry is the list's Click, so a press raises MouseDown and then, when it chooses another
// entry, Click; the second press of a double-click chooses nothing new.
class ListWidget final : public QListWidget {
public:
    explicit ListWidget(ListBox& owner) : owner_(owner) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        const bool none = currentRow() < 0;
        // Qt makes a row current when a list without one takes the focus. The blocker lasts to the
        // end of the function, so neither that nor undoing it below reaches currentRowChanged and
        // raises Click.
        const QSignalBlocker quiet(this);
        QListWidget::focusInEvent(event);
        if (none)
            selectionModel()->clearCurrentIndex();
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Comes before the base class, which changes the row and so raises Click; the other way
        // round Click would precede MouseDown.
        if (event->button() == Qt::LeftButton && owner_.MouseDown)
            app().dispatch(owner_.MouseDown);
        QListWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QListWidget::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && owner_.DblClick)
            app().dispatch(owner_.DblClick);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QListWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && owner_.MouseUp)
            app().dispatch(owner_.MouseUp);
    }

private:
    ListBox& owner_;
};

} // namespace

ListBox::ListBox(Container& parent)
    : ControlOf(parent, std::make_unique<ListWidget>(*this), Layer::Above, true) {
    auto& list = view();
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(&list, &QListWidget::currentRowChanged, [this] {
        if (!quiet_)
            raiseClick();
    });
    applyColors();
}

void ListBox::AddItem(const QString& item, int index) {
    auto& list = view();
    quiet_ = true;
    // With three lines, -1 inserts at row 3, the end.
    list.insertItem(index < 0 ? list.count() : index, item);
    quiet_ = false;
}

void ListBox::Clear() {
    quiet_ = true;
    view().clear();
    quiet_ = false;
}

QString ListBox::List(int index) const {
    const QListWidgetItem* item = view().item(index);
    return item ? item->text() : QString();
}

int ListBox::ListCount() const {
    return view().count();
}

int ListBox::ListIndex() const {
    return view().currentRow();
}

void ListBox::setListIndex(int index) {
    auto& list = view();
    // The signal stays silent when the row is already index, so it is held back and raiseClick()
    // called below: one Click either way.
    quiet_ = true;
    list.setCurrentRow(index);
    // Qt keeps the current row and the highlighted selection apart, so choosing nothing clears
    // both.
    if (index < 0)
        list.clearSelection();
    quiet_ = false;
    raiseClick();
}

void ListBox::applyColors() {
    setColor(widget(), QPalette::Base, backColorSet() ? BackColor() : WindowBackground);
    setColor(widget(), QPalette::Text, ForeColor());
}

} // namespace platform
