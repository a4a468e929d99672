#pragma once
// The message line's identifiers: the world asks for some of them, the galaxy screen shows them.

enum class MessageID {
  Empty = 0,
  SpacecraftBlackHole = 1,
  SpaceProbeAsteroid = 2,
  SpacecraftAsteroid = 3,
  SpaceProbeSettle = 4,
  OpenPlanetWindow = 5,
  LaunchSpaceProbe = 6,
  InitTouchPlanet = 7,
  GuideSpaceProbe = 8,
  GuideMine = 9,
  GuideNextTurn = 10,
  GuideShipping = 11,
  PlayerPlanetDestroyed = 12,
  AlienPlanetDestroyed = 13,
  ProvidingTo = 14,
  GuideAttack = 15,
  FoundBlackHole = 16,
  FoundAsteroidBySpaceProbe = 17,
  FoundAsteroidByWarship = 18,
  SpaceProbeOutOfGalaxy = 19,
  WarpStationSetup = 20,
  // The autosave failed; the line names the reason.
  ProgressNotSaved = 21,
  // The progress was saved, but the previous one could not be kept as its backup; the line names why.
  BackupNotKept = 22,
  // Progress of a newer version was moved aside rather than overwritten; the line names its file.
  NewerProgressKept = 23,
  // Why the arrow did not end the turn: a command started on the map waits for its tap.
  TurnWaitsForProbeLaunch = 24,
  TurnWaitsForWarpSetup = 25,
  TurnWaitsForShipping = 26,
  TurnWaitsForPopupButton = 27,
  // The game closed before the store had the last turn's save; play resumed from the turn before.
  LastTurnNotSaved = 28,
  Size = 29
};
