/*
 * Keeps the menu's rows and the extra field's rows as two ordered lists and runs the action of a
 * pressed row. Insert() gives each entry a fresh id, and that id ties the lists to the record of
 * what was made for the current menu. The Clear functions erase by that record, which is how the
 * permanent buttons made at wake-up survive. The static functions work on the scene's instance.
 */
#include "tools/context_button.h"

#include <algorithm>

namespace qb {

namespace {
ContextButton::Entry Border(bool isPermanent) {
    ContextButton::Entry border;
    border.isBorder = true;
    border.isPermanent = isPermanent;
    return border;
}
}  // namespace

ContextButton::Entry& ContextButton::Insert(std::vector<Entry>& list, int position, Entry entry) {
    // Ids only count up and are not reset by clearing, so an id kept from an earlier menu does not
    // match a newer entry.
    entry.id = nextId_++;
    // Out-of-range positions are pulled to the nearest end: in a list of 4 entries, 30 becomes 4
    // (append) and -1 becomes 0. The returned reference is good only until the list changes again.
    auto index = static_cast<size_t>(std::clamp(position, 0, static_cast<int>(list.size())));
    return *list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
}

void ContextButton::OnServiceAwake() {
    // Made the same way as any button, but never recorded: they outlive every ClearButtons().
    for (const StartButtons& start : startButtons) {
        Event onClick = start.onClick;
        int position = start.customSiblingIndex ? start.siblingIndex : kDefaultPosition;
        Entry& made = Insert(buttonContent, position,
                             {.label = start.buttonText,
                              .action = [onClick] { onClick.Invoke(); },
                              .isPermanent = true});
        if (start.createBorder) {
            auto below = std::find_if(buttonContent.begin(), buttonContent.end(),
                                      [id = made.id](const Entry& e) { return e.id == id; });
            // The button is found by id because clamping may have moved it. Asked for position 30
            // in a list of 3, it sits at 3 and its separator goes to 4.
            int index = static_cast<int>(below - buttonContent.begin()) + 1;
            Insert(buttonContent, index, Border(true));
        }
    }
}

void ContextButton::Create(const std::string& buttonText, std::function<void()> action, int sibling,
                           bool isCustomSiblingIndex, int customSiblingIndex, bool isCreateBorder,
                           bool isExtraAnimation) {
    ContextButton* self = Instance;
    if (!self) return;
    std::vector<Entry>& list =
        isExtraAnimation ? self->extraAnimationsContent : self->buttonContent;
    int position = isCustomSiblingIndex ? customSiblingIndex : sibling;
    Entry& made = self->Insert(list, position, {.label = buttonText, .action = std::move(action)});
    // The id is copied out because a later insertion can reallocate the list and leave `made`
    // dangling.
    int madeId = made.id;
    self->createdButtons.push_back(madeId);
    if (isCreateBorder) {
        auto at = std::find_if(list.begin(), list.end(),
                               [madeId](const Entry& e) { return e.id == madeId; });
        CreateBorder(static_cast<int>(at - list.begin()) + 1);
    }
}

void ContextButton::CreateBorder(int sibling) {
    ContextButton* self = Instance;
    if (!self) return;
    Entry& border = self->Insert(self->buttonContent, sibling, Border(false));
    // A separator is recorded under its own id, so it is cleared along with the buttons.
    self->createdButtons.push_back(border.id);
}

namespace {
bool Recorded(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

void ContextButton::ClearButtons() {
    ContextButton* self = Instance;
    if (!self) return;
    auto made = [self](const Entry& e) { return Recorded(self->createdButtons, e.id); };
    std::erase_if(self->buttonContent, made);
    std::erase_if(self->extraAnimationsContent, made);
    // The record is emptied last, since both erasures above look ids up in it.
    self->createdButtons = {};
}

void ContextButton::ClearExtraFieldButtons() {
    ContextButton* self = Instance;
    if (!self) return;
    // Removed ids are gathered first and struck from the record afterwards, because the first pass
    // still reads it. With 4, 5 and 6 recorded and 5 and 6 in the extra field, only 4 remains.
    std::vector<int> gone;
    std::erase_if(self->extraAnimationsContent, [&](const Entry& e) {
        if (!Recorded(self->createdButtons, e.id)) return false;
        gone.push_back(e.id);
        return true;
    });
    std::erase_if(self->createdButtons, [&](int id) { return Recorded(gone, id); });
}

bool ContextButton::PressId(int id) {
    std::function<void()> action;
    bool found = false;
    for (const std::vector<Entry>* list : {&buttonContent, &extraAnimationsContent}) {
        for (const Entry& e : *list) {
            if (e.id != id || e.isBorder) continue;
            action = e.action;
            found = true;
        }
    }
    if (!found) return false;
    // No list is touched from here on, so the action is free to rebuild them. A button with an
    // empty action still fires the default one and counts as pressed.
    Event after = defaultAction;
    if (action) action();
    after.Invoke();
    return true;
}

bool ContextButton::PressLabel(const std::string& label) {
    // The search returns straight after the press; going on would walk lists the action may have
    // changed.
    for (const std::vector<Entry>* list : {&buttonContent, &extraAnimationsContent})
        for (const Entry& e : *list)
            if (!e.isBorder && e.label == label) return PressId(e.id);
    return false;
}

std::vector<std::string> ContextButton::Labels(const std::vector<Entry>& list) {
    std::vector<std::string> labels;
    for (const Entry& e : list)
        if (!e.isBorder) labels.push_back(e.label);
    return labels;
}

}  // namespace qb
