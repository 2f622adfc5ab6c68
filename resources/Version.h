/*
 * Gives the same version as numbers and as text, which must change together.
 */
#pragma once

#define YK_VERSION_NUMBERS 1, 0, 0, 0
#define YK_VERSION_TEXT "1.0.0"
