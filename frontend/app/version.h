#pragma once

#define KORVA_TITLE "Korva 1.0"
// The one line the splash and the about form carry.
#define KORVA_NOTICE "The software should only be used for educational purposes"
