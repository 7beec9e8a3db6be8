#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/BaseUI.h"

namespace emberlyn {

enum class MainPageMode { Plain = 0, AfterLogin = 1, AfterWin = 2 };

/// The home page: a village that scrolls sideways, whose places lead to every other screen.
class MainPage final : public BaseUI, public ScrollViewDelegate {
public:
    class CustomItem;
    enum Place { kQuests, kMarket, kSummon, kMonsters, kPub, kEncyclopedia, kMisc };

    static Ref<Scene> scene(MainPageMode mode) { return sceneOf<MainPage>(mode); }
    bool init(MainPageMode mode);

    /// Whether the village lies in the dark at that time of the device.
    static bool isNight(std::int64_t time);

    void onEnterTransitionDidFinish() override;
    void onStatBarButtonPressed(Node* button) override;
    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    void scrollViewDidScroll(ScrollView* view) override;

private:
    void addVillage();
    void addPlaces(Sprite* village);
    void addMessageButton();
    void addBar();
    void addNewsStrip();
    /// The village's menus share their touches with it, so that it can be dragged anywhere.
    Ref<Menu> createMenu() const;

    /// False when there is none to take.
    bool startLesson(MainPageMode mode);
    bool startSummonLesson();

    void goTo(Place place);
    void showNews();
    void onAPIGetPublicMessageListResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body);

    ScrollView* scrollView_ = nullptr;
    std::vector<MenuItem*> places_;
    MenuItem* campButton_ = nullptr;
    bool teachesSummon_ = false;
};

}  // namespace emberlyn
