#pragma once

#include <QPixmap>
#include <QRect>

// The splash window's two pictures, drawn by the program: the splash itself
// (400 x 300), and the English start line that lies over it at Image2Place
// (German has none).
namespace SplashPictures {

inline constexpr QRect Image2Place{206, 226, 194, 74};

QPixmap Image1();
QPixmap Image2();

}  // namespace SplashPictures
