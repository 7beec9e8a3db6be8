#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

namespace emberlyn {

class Label;

/// A line of text that the player types after tapping it. It is anchored at its centre and draws
/// no background. Any menu or blocker over it takes the tap first.
class EditBox final : public Layer {
public:
    static Ref<EditBox> create(Size size) { return createNode<EditBox>(size); }
    bool init(Size size);

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);
    void setFontColor(Color color);
    /// In characters, not bytes; 0 for no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    /// Takes digits only.
    void setNumeric(bool numeric) { numeric_ = numeric; }
    /// Shows a dot for each character.
    void setMasked(bool masked);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// What the box shows: the text or its dots.
    const std::string& getShownText() const;

    /// Called when the return key ends the typing.
    std::function<void(EditBox*)> onReturn;

    // The keyboard's side.

    /// The box that the keyboard is typing into, or null.
    static EditBox* focused();
    static void clearFocus();
    void insertText(std::string_view text);
    /// The input method's unfinished text, shown after the rest.
    void setComposition(const std::string& text);
    void deleteBackward();
    void pressReturn();

    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;

private:
    void refresh();

    std::string text_;
    std::string composition_;
    Color fontColor_;
    int maxLength_ = 0;
    bool numeric_ = false;
    bool masked_ = false;
    bool enabled_ = true;
    Label* label_ = nullptr;
    Node* caret_ = nullptr;
};

}  // namespace emberlyn
