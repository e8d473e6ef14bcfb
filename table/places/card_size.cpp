// own
#include "table/places/card_size.h"
#include "core/settings/settings_record.h"

int CardWidth = 71;
int CardHeight = 96;
int ShadowOffset = 0;

void CardSizeDimensions(char sizeLetter, int& width, int& height)
{
    switch (sizeLetter) {
        case 'N':
            width = 49;
            height = 66;
            break;
        case 'M':
            width = 59;
            height = 80;
            break;
        case 'S':
            width = 85;
            height = 115;
            break;
        case 'X':
            width = 102;
            height = 138;
            break;
        default:
            width = 71;
            height = 96;
            break;
    }
}

void SetCardSize(char sizeLetter) { CardSizeDimensions(sizeLetter, CardWidth, CardHeight); }

void UpdateShadowOffset() { ShadowOffset = GetSetting(SettingsRecord::Cards_Shadowed) == "N" ? 0 : 9; }
