#pragma once
// The splash window shown while the program starts: the product's name and version on a plain
// frameless window in the middle of the screen.

// Qt
#include <QWidget>

class TfrmSplashForm : public QWidget {
public:
    TfrmSplashForm();
};
