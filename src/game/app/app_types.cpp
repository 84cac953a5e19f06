/*
 * Enters the application-side types in a type registry: scene loading, pause, player, view setups,
 * connection checks, developer tools and settings. It is one flat list of calls, each pairing a
 * class from the included headers with a string equal to its name. It holds no state and creates
 * none of the components.
 */
#include "game/app/app_types.h"

#include "engine/scene/type.h"
#include "game/app/dev_helper.h"
#include "game/app/developer_mode.h"
#include "game/app/fast_binds.h"
#include "game/app/game_version_text.h"
#include "game/app/internet_connection.h"
#include "game/app/pause.h"
#include "game/app/player_areas.h"
#include "game/app/player_camera_controller.h"
#include "game/app/player_character_controller.h"
#include "game/app/player_collider.h"
#include "game/app/player_data.h"
#include "game/app/player_input.h"
#include "game/app/player_start_up.h"
#include "game/app/scene_loader.h"
#include "game/app/settings_sliders.h"
#include "game/app/view_setup.h"
#include "game/app/view_setup_controller.h"
#include "game/app/volume_setting_applier.h"

// A class and its name are written separately, so a rename has to touch both if they are to stay
// equal. The registered name does not follow the class by itself.
void RegisterAppTypes(TypeRegistry& registry) {
    registry.Component<SceneLoader>("SceneLoader");
    registry.Component<SceneLoaderMediator>("SceneLoaderMediator");
    registry.Component<OnStartSceneLoader>("OnStartSceneLoader");
    registry.Component<PauseManager>("PauseManager");
    registry.Component<PauseMediator>("PauseMediator");
    registry.Component<PausePanel>("PausePanel");
    registry.Component<UnPauseOnAwake>("UnPauseOnAwake");
    registry.Component<PauseKeyInput>("PauseKeyInput");
    registry.Component<PausedPlayerControls>("PausedPlayerControls");
    registry.Component<VolumeSettingApplier>("VolumeSettingApplier");
    registry.Component<PlayerCharacterController>("PlayerCharacterController");
    registry.Component<PlayerCameraController>("PlayerCameraController");
    registry.Component<PlayerCollider>("PlayerCollider");
    registry.Component<PlayerData>("PlayerData");
    registry.Component<PlayerMovementInput>("PlayerMovementInput");
    registry.Component<PlayerCameraInput>("PlayerCameraInput");
    registry.Component<PlayerCameraInitializer>("PlayerCameraInitializer");
    registry.Component<FpsLimiter>("FpsLimiter");
    // The one entry here registered as an asset; the others are components.
    registry.Asset<ViewSetupID>("ViewSetupID");
    registry.Component<ViewSetupController>("ViewSetupController");
    registry.Component<CustomViewSetup>("CustomViewSetup");
    registry.Component<ViewSetupExitInput>("ViewSetupExitInput");
    registry.Component<PlayerInAreaContainer>("PlayerInAreaContainer");
    registry.Component<PlayerCompositeTrigger>("PlayerCompositeTrigger");
    registry.Component<ShowIfPlayerInArea>("ShowIfPlayerInArea");
    registry.Component<InternetConnectionChecker>("InternetConnectionChecker");
    registry.Component<NoInternetConnectionWarningManager>("NoInternetConnectionWarningManager");
    // Describes itself through the ToggleIfParameter it inherits from, as ToggleIfCheatingEnabled
    // below does. That base has no entry of its own in this list.
    registry.Component<ToggleIfInternetConnection>("ToggleIfInternetConnection");
    registry.Component<GameVersionText>("GameVersionText");
    // FastBind, the struct for a single binding, has no entry here: it is reached as a field of
    // FastBinds. DevHelperSettings is likewise a field of DevHelper.
    registry.Component<FastBinds>("FastBinds");
    registry.Component<CheatingManger>("CheatingManger");
    registry.Component<ToggleIfCheatingEnabled>("ToggleIfCheatingEnabled");
    registry.Component<DevHelper>("DevHelper");
    registry.Component<TimescaleController>("TimescaleController");
    // These three work on DeveloperMode or the data around it. DeveloperMode itself has no entry,
    // being a plain class of static functions rather than a component.
    registry.Component<DeveloperModeFunctions>("DeveloperModeFunctions");
    registry.Component<DeveloperModeMediator>("DeveloperModeMediator");
    registry.Component<DeveloperModeIndicator>("DeveloperModeIndicator");
    registry.Component<SensitivitySlider>("SensitivitySlider");
    registry.Component<VolumeSlider>("VolumeSlider");
    registry.Component<SettingsManagerMediator>("SettingsManagerMediator");
}
