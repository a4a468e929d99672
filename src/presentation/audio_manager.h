#pragma once
// The single sound player of the game. It lives across all screens, keeps background music
// going and offers one operation per sound effect. Effects play on one of two channels: a new
// clip on a channel cuts the one it was playing, and the two channels sound together.
//
// Every control plays its sound through Instance() before it acts. Instance() is nullptr until
// a screen has created an audio manager, so callers check it:
//   if (auto *audio = AudioManager::Instance()) { audio->PlayButtonClickShort(); }
#include <string>
#include <vector>

#include "galaxy/galaxy_sounds.h"
#include "platform/audio.h"
#include "platform/component.h"

class VolumeController;

class AudioManager : public sf::Behaviour {
public:
  // Names of the children that carry the three channels.
  static constexpr const char *BackgroundMusicName = "BackgroundMusic";
  static constexpr const char *SoundUIName = "SoundUI";
  static constexpr const char *SoundBattleName = "SoundBattle";

  AudioManager();
  ~AudioManager() override;

  // Plays one of the effects below when an audio manager exists; controls call it before acting.
  static void Play(void (AudioManager::*effect)());
  static AudioManager *Instance();
  // Gives the current screen its audio manager: a root object of this name that survives
  // screen changes when it is the first, and removes itself otherwise.
  static constexpr const char *ObjectName = "AudioManager";
  static void AddToScreen();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetMusicVolume(float volume);
  // Volume of both effect channels.
  void SetSoundFXVolume(float volume);
  void PlayBackgroundMusic(int index);

  // --- UI channel.
  void PlayBuild();
  void PlayButtonClickLong();
  void PlayButtonClickShort();
  void PlayButtonSpace();
  void PlayLaunchSpacecraft();
  void PlayMakeWarship();
  void PlayNextTurn();
  void PlayOpenPlanetScene();
  void PlayPlayGame();
  void PlayTerraforming();
  void PlayUpgrade();
  void PlaySwipe();
  void PlayShip();
  void PlayDefeated();
  void PlayVictory();
  void PlayWarp();
  void PlayWarpSetup();

  // --- Battle channel.
  void PlayAttackLaser();
  void PlayAttack();
  void PlayExplosionPlanet();
  void PlayExplosion();
  void PlaySpark();
  void PlayDefenseStation();
  // An action that cannot be done yet; the message line says why.
  void PlayRefuse();

  // The galaxy's sounds, heard while this manager holds Instance.
  void PlayGalaxySound(GalaxySound sound);

  // --- Channels, bound (or made) as children in Awake.
  sf::SoundChannel *backgroundMusic = nullptr;
  sf::SoundChannel *soundUI = nullptr;
  sf::SoundChannel *soundBattle = nullptr;
  // The options panel, when one is laid out on the current screen; it may be absent.
  VolumeController *volumeController = nullptr;

  // --- Clips: names of the synthesized sounds, in play order for the music.
  std::vector<std::string> backgroundAudioClips;
  std::string build;
  std::string buttonClickLong;
  std::string buttonClickShort;
  std::string buttonSpace;
  std::string launchSpacecraft;
  std::string makeWarship;
  std::string nextTurn;
  std::string openPlanetScene;
  std::string playGame;
  std::string terraforming;
  std::string upgrade;
  std::string swipe;
  std::string ship;
  std::string defeated;
  std::string victory;
  std::string warp;
  std::string warpSetup;
  std::string attackLaser;
  std::string attack;
  std::string explosionPlanet;
  std::string explosion;
  std::string spark;
  std::string defenseStation;
  std::string refuse;

private:
  static void PlayOn(sf::SoundChannel *channel, const std::string &clip);
  sf::SoundChannel *BindChannel(const char *childName);
  // Gives up Instance and the galaxy's sounds.
  void Release();
  // Draws the next track once the one playing has ended.
  int NextTrackIndex() const;

  bool isInstance = false;
};
