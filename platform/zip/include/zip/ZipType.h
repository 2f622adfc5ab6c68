#pragma once

/// The archive kinds that Pack names. Only zip archives are written.
enum class ZIP_TYPE { Arc = 1, Pak = 2, Zip = 3, Lzh = 4 };
