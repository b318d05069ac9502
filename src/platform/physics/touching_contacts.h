// Internal to the physics module: TouchingContacts, the touching Box2D contacts of one collider
// pair. Most pairs have one or two (a box on a box), so two live inline and only colliders
// cut into many pieces spill to the heap. The recorder adds a contact when it begins and
// removes it when it ends, which Box2D reports before it frees any touching contact, so no
// entry ever outlives its contact.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qb {

class TouchingContacts {
  public:
    size_t size() const { return inlineCount_ + more_.size(); }
    bool empty() const { return size() == 0; }
    b2Contact* operator[](size_t i) const {
        return i < inlineCount_ ? inline_[i] : more_[i - inlineCount_];
    }

    void Add(b2Contact* contact) {
        if (inlineCount_ < kInline && more_.empty())
            inline_[inlineCount_++] = contact;
        else
            more_.push_back(contact);
    }
    // Keeps the order of the rest, so contact points come out in the order contacts began.
    void Remove(b2Contact* contact) {
        auto it = std::find(more_.begin(), more_.end(), contact);
        if (it != more_.end()) {
            more_.erase(it);
            return;
        }
        for (size_t i = 0; i < inlineCount_; ++i) {
            if (inline_[i] != contact) continue;
            for (size_t j = i + 1; j < inlineCount_; ++j) inline_[j - 1] = inline_[j];
            --inlineCount_;
            if (!more_.empty()) {  // refill inline from the spill, in order
                inline_[inlineCount_++] = more_.front();
                more_.erase(more_.begin());
            }
            return;
        }
    }

  private:
    static constexpr size_t kInline = 2;
    b2Contact* inline_[kInline] = {};
    size_t inlineCount_ = 0;
    std::vector<b2Contact*> more_;
};

}  // namespace qb
