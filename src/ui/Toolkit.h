#pragma once

// What nearly every screen's and popup's .cpp file needs. Headers include only their base class.

#include "data/Localization.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "ui/AnimationHelper.h"
#include "ui/CustomMenuItemSprite.h"
#include "ui/IndividualPopup.h"
#include "ui/Layout.h"
#include "ui/NodeHelper.h"
#include "ui/ShadowLabelTTF.h"
#include "ui/Style.h"
