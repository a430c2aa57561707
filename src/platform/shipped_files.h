// The files shipped beside the program, loaded on first use and held to the end.
#pragma once

#include <QIcon>
#include <QImage>

class Sound;

// The propeller hub ("Moyeu2.png") and the logo ("LogoBrellintransparent.png"):
// held from the first successful load; a failed load is tried again next time.
// nullptr while the picture cannot be loaded.
const QImage* MoyeuPicture();
const QImage* LogoPicture();

// The alarm sound ("alarm_hydro.wav"): loaded at the first call only; what that
// gave, a sound or nullptr, is held for the rest of the run.
Sound* AlarmSound();

// The application icon in its four sizes (16, 32, 48 and 256 pixels), from the
// resources folder; an empty icon when they are not there.
QIcon AppIcon();
