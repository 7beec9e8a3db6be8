#pragma once

// What nearly every screen's and popup's .cpp file needs. Headers include only their base class.

#include "data/Localization.h"
#include "data/TextHelpers.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/AnimationHelper.h"
#include "ui/CustomMenuItemSprite.h"
#include "ui/IndividualPopup.h"
#include "ui/Layout.h"
#include "ui/NodeHelper.h"
#include "ui/ShadowLabelTTF.h"
#include "ui/Style.h"
