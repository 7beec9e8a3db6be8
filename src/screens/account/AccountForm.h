#pragma once

#include "screens/account/LoginScreen.h"

namespace emberlyn {

class EditBox;

/// The base of the two forms behind the account choice: a guide who asks for two entries, with
/// Cancel, which leads back, and Confirm.
class AccountForm : public LoginScreen {
protected:
    struct Field {
        const char* labelKey;
        int maxLength;
    };

    AccountForm() = default;
    explicit AccountForm(const Rules& rules) : LoginScreen(rules) {}

    bool initForm(const char* titleKey, Field upper, Field lower);
    virtual void onConfirmPressed() = 0;

    EditBox* upperField() const { return upperField_; }
    EditBox* lowerField() const { return lowerField_; }

private:
    static EditBox* addField(Node* dialog, Field field, double y);
    void onButtonPressed(Node* button);

    EditBox* upperField_ = nullptr;
    EditBox* lowerField_ = nullptr;
};

}  // namespace emberlyn
