#pragma once

#include "ui/IndividualPopup.h"

namespace emberlyn {

/// Asks whether to spend gems. The left button has tag 0, and the right one, which spends, tag 1.
// TODO: build the popup; so far it is a plain question that never offers the gem store.
class UseGemPopup final {
public:
    static Ref<BasePopup> create(BasePopupDelegate* delegate, const std::string& title,
                                 const std::string& message, const std::string& question,
                                 int /*price*/, int /*gemsOwned*/, const std::string& leftLabel,
                                 const std::string& rightLabel) {
        return IndividualPopup::createConfirmPopup(delegate, title, message + "\n" + question,
                                                   leftLabel, rightLabel);
    }
};

}  // namespace emberlyn
