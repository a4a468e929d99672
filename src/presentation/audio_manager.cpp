/*
 * Plays the music and the effects for one manager at a time. Awake claims the shared slot, and
 * just the manager that wins it hears the galaxy's sounds, binds its channels and runs the music.
 * Start applies the volumes from VolumeController and begins the first track, and Update draws a
 * random follower once the music channel falls silent. Calls from controls, through Play or
 * Instance, and sounds raised by the galaxy meet in the same Play methods, which hand a clip name
 * to PlayOn.
 */
#include "presentation/audio_manager.h"

#include "art/sound_effects.h"
#include "art/sound_library.h"
#include "platform/instance.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "presentation/volume_controller.h"

namespace {
sf::InstanceSlot<AudioManager> &Slot() {
  static sf::InstanceSlot<AudioManager> slot;
  return slot;
}

std::string Clip(const SoundEffect effect) { return SoundEffects::ClipName(effect); }
} // namespace

AudioManager::AudioManager()
    : backgroundAudioClips(SoundLibrary::MusicClips()), build(Clip(SoundEffect::Build)),
      buttonClickLong(Clip(SoundEffect::ButtonClickLong)), buttonClickShort(Clip(SoundEffect::ButtonClickShort)),
      buttonSpace(Clip(SoundEffect::ButtonSpace)), launchSpacecraft(Clip(SoundEffect::LaunchSpacecraft)),
      makeWarship(Clip(SoundEffect::MakeWarship)), nextTurn(Clip(SoundEffect::NextTurn)),
      openPlanetScene(Clip(SoundEffect::OpenPlanetScene)), playGame(Clip(SoundEffect::PlayGame)),
      terraforming(Clip(SoundEffect::Terraforming)), upgrade(Clip(SoundEffect::Upgrade)),
      swipe(Clip(SoundEffect::Swipe)), ship(Clip(SoundEffect::Ship)), defeated(Clip(SoundEffect::Defeated)),
      victory(Clip(SoundEffect::Victory)), warp(Clip(SoundEffect::Warp)), warpSetup(Clip(SoundEffect::WarpSetup)),
      attackLaser(Clip(SoundEffect::AttackLaser)), attack(Clip(SoundEffect::Attack)),
      explosionPlanet(Clip(SoundEffect::ExplosionPlanet)), explosion(Clip(SoundEffect::Explosion)),
      spark(Clip(SoundEffect::Spark)), defenseStation(Clip(SoundEffect::DefenseStation)),
      refuse(Clip(SoundEffect::Refuse)) {}

AudioManager::~AudioManager() { Release(); }

// Takes a pointer to member, as in Play(&AudioManager::PlayUpgrade), so a caller needs no null
// check of its own; with no manager the request is dropped.
void AudioManager::Play(void (AudioManager::*effect)()) {
  if (AudioManager *audio = Instance()) {
    (audio->*effect)();
  }
}

AudioManager *AudioManager::Instance() { return Slot().Get(); }

// Makes a new root on each call without looking for an existing manager; the claim in Awake
// settles which one counts.
void AudioManager::AddToScreen() { sf::Scene::CreateRoot(ObjectName).Add<AudioManager>(); }

void AudioManager::Awake() {
  SoundLibrary::Register();
  isInstance = Slot().Claim(*this);
  // A manager that loses the claim leaves here with its three channel pointers still null, so
  // Start and Update skip it and PlayOn ignores its effects.
  if (!isInstance) {
    return;
  }
  GalaxySounds::OnSound().Subscribe(this, &AudioManager::PlayGalaxySound);
  backgroundMusic = BindChannel(BackgroundMusicName);
  soundUI = BindChannel(SoundUIName);
  soundBattle = BindChannel(SoundBattleName);
}

void AudioManager::Start() {
  if (!isInstance) {
    return;
  }
  // Volumes go in before the first track starts, so it is heard at the player's setting from its
  // first moment.
  SetMusicVolume(VolumeController::GetMusicVol());
  SetSoundFXVolume(VolumeController::GetSoundFXVol());
  // The audio manager is the one front-end object alive from the first screen on, so the
  // player's interface size takes effect here too.
  VolumeController::ApplyUIScale();
  PlayBackgroundMusic(0);
}

// Polls the music channel each frame and starts another track once it is silent. An empty list
// stops here, before a random index is drawn from nothing.
void AudioManager::Update() {
  if (!isInstance || backgroundMusic == nullptr || backgroundMusic->IsPlaying() || backgroundAudioClips.empty()) {
    return;
  }
  const int count = static_cast<int>(backgroundAudioClips.size());
  const int index = NextTrackIndex();
  PlayBackgroundMusic(index);
  // The index counts from 0, so with three tracks the last one is logged as 2/3.
  sf::Log::Info("Play background music " + std::to_string(index) + "/" + std::to_string(count));
}

void AudioManager::OnDestroy() { Release(); }

// Runs from OnDestroy and again from the destructor, so its steps can happen twice for one
// manager. A manager that lost the claim has no subscription to end.
void AudioManager::Release() {
  if (isInstance) {
    GalaxySounds::OnSound().Unsubscribe(this, &AudioManager::PlayGalaxySound);
  }
  Slot().Release(*this);
}

void AudioManager::PlayGalaxySound(const GalaxySound sound) {
  switch (sound) {
  case GalaxySound::ButtonClickLong:
    PlayButtonClickLong();
    break;
  case GalaxySound::ButtonClickShort:
    PlayButtonClickShort();
    break;
  case GalaxySound::ButtonSpace:
    PlayButtonSpace();
    break;
  case GalaxySound::LaunchSpacecraft:
    PlayLaunchSpacecraft();
    break;
  case GalaxySound::NextTurn:
    PlayNextTurn();
    break;
  case GalaxySound::OpenPlanetScene:
    PlayOpenPlanetScene();
    break;
  case GalaxySound::Ship:
    PlayShip();
    break;
  case GalaxySound::Warp:
    PlayWarp();
    break;
  case GalaxySound::WarpSetup:
    PlayWarpSetup();
    break;
  case GalaxySound::Attack:
    PlayAttack();
    break;
  case GalaxySound::AttackLaser:
    PlayAttackLaser();
    break;
  case GalaxySound::Explosion:
    PlayExplosion();
    break;
  case GalaxySound::ExplosionPlanet:
    PlayExplosionPlanet();
    break;
  case GalaxySound::Spark:
    PlaySpark();
    break;
  case GalaxySound::DefenseStation:
    PlayDefenseStation();
    break;
  case GalaxySound::Refuse:
    PlayRefuse();
    break;
  }
}

int AudioManager::NextTrackIndex() const {
  // Every track can follow, the one just heard included.
  return sf::Random::Range(0, static_cast<int>(backgroundAudioClips.size()));
}

// Reuses a child of this name and a channel already on it, and makes just what is lacking, so a
// prepared child keeps its own channel. The result is never null.
sf::SoundChannel *AudioManager::BindChannel(const char *childName) {
  sf::SceneObject *child = Object().Find(childName);
  if (child == nullptr) {
    child = &Object().CreateChild(childName);
  }
  auto *channel = child->Get<sf::SoundChannel>();
  return channel != nullptr ? channel : &child->Add<sf::SoundChannel>();
}

// Has no effect before Awake has bound the channel, and the value is not kept for later.
void AudioManager::SetMusicVolume(const float volume) {
  if (backgroundMusic != nullptr) {
    backgroundMusic->volume = volume;
  }
}

void AudioManager::SetSoundFXVolume(const float volume) {
  if (soundUI != nullptr) {
    soundUI->volume = volume;
  }
  if (soundBattle != nullptr) {
    soundBattle->volume = volume;
  }
}

// An index outside the list is ignored and whatever is playing goes on; that also covers Start
// asking for track 0 of an empty list.
void AudioManager::PlayBackgroundMusic(const int index) {
  if (index < 0 || index >= static_cast<int>(backgroundAudioClips.size())) {
    return;
  }
  PlayOn(backgroundMusic, backgroundAudioClips[static_cast<size_t>(index)]);
}

void AudioManager::PlayOn(sf::SoundChannel *channel, const std::string &clip) {
  if (channel == nullptr) {
    return;
  }
  channel->clip = clip;
  channel->Play();
}

void AudioManager::PlayBuild() { PlayOn(soundUI, build); }
void AudioManager::PlayButtonClickLong() { PlayOn(soundUI, buttonClickLong); }
void AudioManager::PlayButtonClickShort() { PlayOn(soundUI, buttonClickShort); }
void AudioManager::PlayButtonSpace() { PlayOn(soundUI, buttonSpace); }
void AudioManager::PlayLaunchSpacecraft() { PlayOn(soundUI, launchSpacecraft); }
void AudioManager::PlayMakeWarship() { PlayOn(soundUI, makeWarship); }
void AudioManager::PlayNextTurn() { PlayOn(soundUI, nextTurn); }
void AudioManager::PlayOpenPlanetScene() { PlayOn(soundUI, openPlanetScene); }
void AudioManager::PlayPlayGame() { PlayOn(soundUI, playGame); }
void AudioManager::PlayTerraforming() { PlayOn(soundUI, terraforming); }
void AudioManager::PlayUpgrade() { PlayOn(soundUI, upgrade); }
void AudioManager::PlaySwipe() { PlayOn(soundUI, swipe); }
void AudioManager::PlayShip() { PlayOn(soundUI, ship); }
void AudioManager::PlayDefeated() { PlayOn(soundUI, defeated); }
void AudioManager::PlayVictory() { PlayOn(soundUI, victory); }
void AudioManager::PlayWarp() { PlayOn(soundUI, warp); }
void AudioManager::PlayWarpSetup() { PlayOn(soundUI, warpSetup); }

// These go to the battle channel, so a button click in the middle of a fight does not cut an
// explosion.
void AudioManager::PlayAttackLaser() { PlayOn(soundBattle, attackLaser); }
void AudioManager::PlayAttack() { PlayOn(soundBattle, attack); }
void AudioManager::PlayExplosionPlanet() { PlayOn(soundBattle, explosionPlanet); }
void AudioManager::PlayExplosion() { PlayOn(soundBattle, explosion); }
void AudioManager::PlaySpark() { PlayOn(soundBattle, spark); }
void AudioManager::PlayDefenseStation() { PlayOn(soundBattle, defenseStation); }
void AudioManager::PlayRefuse() { PlayOn(soundUI, refuse); }
