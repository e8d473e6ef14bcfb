#pragma once
// The current game's rule parameters: 519 signed 16-bit numbers indexed by the parameter number
// of the games file (index 0 is not used). Every rule, layout and deal routine reads them here.
//
// The catalogue below is the one list of parameter names: the constants of namespace Param, the
// accessors of TGameParams and the name table that the games-file generator reads all come from
// it, so the names in the data files can never drift from the code.

// std
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Scalars: X(name, number).
#define QV_GAME_PARAM_SCALARS(X)                                                                             \
    X(FoundationStartMode, 1)               /* cards given to the foundations at the deal (modes 1-8) */     \
    X(CheckRunOnDrop, 2)                    /* how a dropped run is tested against the target's rule */      \
    X(TableauFanType, 3)                    /* fan type of the tableau piles */                              \
    X(FoundationFanType, 4)                 /* fan type of the foundations */                                \
    X(ReserveFanType, 5)                    /* fan type of the reserves */                                   \
    X(TableauFanPattern, 6)                 /* per-pile fan pattern when TableauFanType is 11 */             \
    X(StockFaceDown, 7)                     /* 1 = stock cards lie face down */                              \
    X(WasteFaceDown, 8)                     /* 1 = waste cards lie face down and are not played */           \
    X(SecondWasteFaceDown, 9)               /* 1 = second-waste cards are drawn face down */                 \
    X(StockShown, 10)                       /* 1 = the stock is drawn and clicked */                         \
    X(StockToWaste, 11)                     /* 1 = a stock click turns CardsPerClick cards to the waste */   \
    X(FirstFoundationCard, 13)              /* 1 = after the deal one more card goes to foundation 1 */      \
    X(RunMoveRule, 14)                      /* which runs may be picked up */                                \
    X(ReservePickUpRule, 15)                /* which reserve cards may be picked up */                       \
    X(RedealsAllowed, 16)                   /* passes through the stock allowed, -1 = unlimited */           \
    X(RedealMethod, 17)                     /* redeal method */                                              \
    X(StockClickRule, 18)                   /* when a stock click turns cards up to the waste */             \
    X(FoundationPickUpRule, 19)             /* whether foundation cards may be picked up */                  \
    X(AutoplayAvailable, 20)                /* nonzero = the automatic-play command is offered */            \
    X(ClickFoundationRule, 22)              /* foundations a clicked card is tried on */                     \
    X(SaveDisabled, 23)                     /* 1 = the save commands are disabled */                         \
    X(CardsPerClick, 24)                    /* cards turned from the stock to the waste per click */         \
    X(FillRule, 25)                         /* fill rule of empty tableau piles */                           \
    X(DealOrder, 26)                        /* 0 = dealt cards visited row by row, else pile by pile */      \
    X(TableauGridRows, 27)                  /* rows of a grid-shaped tableau */                              \
    X(TableauGridColumns, 28)               /* columns of a grid-shaped tableau */                           \
    X(PairGridColumns, 30)                  /* grid columns of the pair-removal families */                  \
    X(SortFoundations, 32)                  /* 1 = a foundation is re-sorted after every card */             \
    X(KingsToBottom, 33)                    /* 1 = kings move to the bottom of their piles after the deal */ \
    X(MaxFoundationCards, 34)               /* most cards a foundation holds */                              \
    X(MaxTableauCards, 35)                  /* most cards a tableau pile holds, -1 = no limit */             \
    X(DealVariant, 36)                      /* deal variant */                                               \
    X(WasteFirstRule, 37)                   /* restrictions while the stock or the waste holds cards */      \
    X(ClickPlaysCard, 39)                   /* 1 = a click plays a card automatically */                     \
    X(PreferredCardSize, 40)                /* the game's preferred card size, 1 to 3 */                     \
    X(SelectionSum, 41)                     /* 0 = no selection play, else the total to remove */            \
    X(FirstMoveToFoundation, 42)            /* 1 = while FillPhase is 0 only foundation moves */             \
    X(FillAfterFirstMove, 43)               /* 1 = empty piles are filled once after the first move */       \
    X(AutoTurnTableauTops, 44)              /* 1 = uncovered face-down tableau cards turn face up */         \
    X(GridRowLength, 45)                    /* cards per row of the grid layout, -1 = as many as fit */      \
    X(JokersPresent, 46)                    /* 1 = the deck holds jokers */                                  \
    X(TutorAllowed, 47)                     /* 1 = hint and demonstration commands enabled */                \
    X(ScoreAdjust, 48)                      /* score correction */                                           \
    X(StrippedDeck, 49)                     /* 1 = ranks 2-6 removed, 2 = also the kings */                  \
    X(MonoColourSuits, 50)                  /* suit images mode */                                           \
    X(FoundationSuitRule, 51)               /* condition on the first cards of the foundations */            \
    X(TopScore, 52)                         /* the game's top score */                                       \
    X(TargetScore, 53)                      /* score that wins the game, 0 = none */                         \
    X(SpecialFamily, 54)                    /* special-family code, 0 = plain game */                        \
    X(SecondWasteStartCard, 367)            /* card put face up on the second waste at the deal */           \
    X(WasteBuildRule, 368)                  /* 2 = the waste takes a single card one rank off in suit */     \
    X(WasteDropRule, 369)                   /* 4 = the waste takes no drops */                               \
    X(StockGroupLayout, 370)                /* layout code of the stock group */                             \
    X(StockGroupRow, 371)                   /* row (1-4) of the stock group */                               \
    X(FoundationLayout, 372)                /* layout code of the foundations */                             \
    X(FoundationRow, 373)                   /* row of the foundations */                                     \
    X(TableauLayout, 374)                   /* layout code of the tableau */                                 \
    X(TableauRow, 375)                      /* row of the tableau */                                         \
    X(TableauRows, 376)                     /* tableau rows of the generic layouts */                        \
    X(ReserveLayout, 377)                   /* layout code of the reserves */                                \
    X(ReserveRow, 378)                      /* row of the reserves */                                        \
    X(SecondWasteLayout, 379)               /* layout code of the second waste */                            \
    X(SecondWasteRow, 380)                  /* row of the second waste */                                    \
    X(StockGroupCount, 381)                 /* piles of the stock group (0-3) */                             \
    X(FoundationCount, 382)                 /* foundations in play (0-16) */                                 \
    X(TableauCount, 383)                    /* tableau piles in play (0-40) */                               \
    X(ReserveCount, 384)                    /* reserves in play (0-16) */                                    \
    X(SecondWasteCount, 385)                /* 1 = the second waste is on the table */                       \
    X(CardCount, 386)                       /* cards in the deck: 52, 104, 156 or 208 */                     \
    X(StockDealCount, 387)                  /* cards dealt to the stock */                                   \
    X(WasteDealCount, 388)                  /* cards dealt to the waste */                                   \
    X(JokerCount, 389)                      /* jokers in the deck */                                         \
    X(SecondWasteDealCount, 470)            /* cards dealt to the second waste */                            \
    X(FoundationRuleTextRelation, 503)      /* relation code of the foundation rule sentence */              \
    X(TableauRuleTextRelation, 504)         /* relation code of the tableau rule sentence */                 \
    X(CustomizableCardsPerClick, 506)       /* the rules wizard may change the cards per click */            \
    X(CustomizableRedeals, 507)             /* ... the redeals */                                            \
    X(CustomizableTableauSpaces, 508)       /* ... what fills an empty tableau pile */                       \
    X(CustomizableTableauDirection, 509)    /* ... the tableau direction */                                  \
    X(CustomizableTableauBuild, 510)        /* ... the tableau building rule */                              \
    X(CustomizableFoundationDirection, 511) /* ... the foundation direction */                               \
    X(CustomizableFoundationBuild, 512)     /* ... the foundation building rule */                           \
    X(GameTimeClass, 513)                   /* 0 long, 1 medium, 2 quick */                                  \
    X(DifficultyClass, 514)                 /* 0 easy, 1 medium, 2 hard */                                   \
    X(SkillClass, 515)                      /* 0 difficult to 4 chance only */                               \
    X(WinChanceClass, 516)                  /* 0 very high to 4 very low; -1 no class (figure too open) */   \
    X(WinChanceWins, 517)                   /* chance of winning: this many deals won ... */                 \
    X(WinChanceGames, 518)                  /* ... of this many dealt */

// Per-pile arrays: X(name, first number, size); element i belongs to pile i, counted from 0.
#define QV_GAME_PARAM_ARRAYS(X)                                                                        \
    X(FoundationBase, 55, 16)        /* per foundation, the base (first-card) value */                 \
    X(FoundationDirection, 71, 16)   /* 0 down, 1 up, 2 either */                                      \
    X(FoundationBuildRule, 87, 16)   /* building-rule code */                                          \
    X(FoundationDealCard, 103, 16)   /* card given at the deal */                                      \
    X(FoundationFullCount, 119, 16)  /* card count at which it is complete, -1 = MaxFoundationCards */ \
    X(TableauFirstCard, 135, 40)     /* what an empty pile accepts (91, -1, 0, rank, code) */          \
    X(TableauDirection, 175, 40)     /* building direction */                                          \
    X(TableauBuildRule, 215, 40)     /* building-rule code */                                          \
    X(TableauRuleFlag, 255, 40)      /* a flag of the building rule */                                 \
    X(TableauRowDeal, 295, 40)       /* cards a stock click deals to it */                             \
    X(ReserveRule, 335, 16)          /* placement rule code */                                         \
    X(ReserveRowDeal, 351, 16)       /* cards a stock click deals to it */                             \
    X(TableauDealCount, 390, 40)     /* what is dealt to it (count, rank, code or joker) */            \
    X(TableauDealFaces, 430, 40)     /* face pattern of its dealt cards */                             \
    X(ReserveDealCount, 471, 16)     /* what is dealt to it (as TableauDealCount) */                   \
    X(ReserveDealFaces, 487, 16)     /* face pattern */                                                \
    X(CustomizableRuleFlags, 505, 8) /* which rule groups the rules wizard may change */               \
    X(GameFeatures, 513, 4)          /* features shown by the open-a-game dialog */

inline constexpr int GameParamCount = 519;
inline constexpr int MaxFoundations = 16;
inline constexpr int MaxTableauPiles = 40;
inline constexpr int MaxReserves = 16;

// A per-pile array of parameters: its first parameter number and its number of elements.
struct GameParamArray {
    int first;
    int size;
    constexpr int Number(int i) const { return first + i; }
};

namespace Param {
#define QV_DECLARE_SCALAR_NUMBER(name, number) inline constexpr int name = number;
#define QV_DECLARE_ARRAY_NUMBERS(name, first, size) inline constexpr GameParamArray name{first, size};
QV_GAME_PARAM_SCALARS(QV_DECLARE_SCALAR_NUMBER)
QV_GAME_PARAM_ARRAYS(QV_DECLARE_ARRAY_NUMBERS)
#undef QV_DECLARE_SCALAR_NUMBER
#undef QV_DECLARE_ARRAY_NUMBERS
}  // namespace Param

class TGameParams {
public:
    // Raw access by parameter number; throws std::out_of_range outside 0 to 518.
    std::int16_t& operator[](int number) { return values_.at(static_cast<std::size_t>(number)); }
    std::int16_t operator[](int number) const { return values_.at(static_cast<std::size_t>(number)); }
    // Element i of a per-pile array; throws std::out_of_range outside the array.
    std::int16_t& At(GameParamArray array, int i);
    std::int16_t At(GameParamArray array, int i) const;

    // Tolerant reads for code that computes numbers: 0 outside the table or the array.
    int Value(int number) const;
    int Element(GameParamArray array, int i) const;
    // Tolerant write: a number outside 0 to 518 is ignored; the value is stored as 16 bits.
    void Set(int number, int value);

    void Clear() { values_.fill(0); }
    const std::array<std::int16_t, GameParamCount>& Values() const { return values_; }

    // Named reads: GameParams.TableauCount(), GameParams.TableauBuildRule(i).
#define QV_DECLARE_SCALAR_GETTER(name, number) \
    int name() const { return values_[number]; }
#define QV_DECLARE_ARRAY_GETTER(name, first, size) \
    int name(int i) const { return Element(Param::name, i); }
    QV_GAME_PARAM_SCALARS(QV_DECLARE_SCALAR_GETTER)
    QV_GAME_PARAM_ARRAYS(QV_DECLARE_ARRAY_GETTER)
#undef QV_DECLARE_SCALAR_GETTER
#undef QV_DECLARE_ARRAY_GETTER

private:
    std::array<std::int16_t, GameParamCount> values_{};
};

// The current game's parameters.
extern TGameParams GameParams;
// Copies of TableauFirstCard and FoundationBase as loaded, put back before a deal is repeated.
extern std::array<std::int16_t, 40> SavedTableauFirstCard;
extern std::array<std::int16_t, 16> SavedFoundationBase;

// One entry of the catalogue's name table. A scalar has size 1 and isArray false.
struct GameParamName {
    std::string_view name;
    int first;
    int size;
    bool isArray;
};
// Every named parameter: the scalars in number order, then the arrays in number order.
std::span<const GameParamName> GameParamNames();
// The entry of that name (exact spelling), or nullptr.
const GameParamName* FindGameParamName(std::string_view name);
// A readable name for a parameter number: "CardCount", "TableauBuildRule[3]"; a scalar name is
// preferred where an array element has one too; "parameter 12" for an unnamed number.
std::string GameParamLabel(int number);

// The engine's routines over the games file.

// Loads the current game (SettingsRecord.Game) into GameParams, which the caller has cleared:
// the built-in game's column, or for a customized game (code 8000 and up) its base game's column
// with the overrides of its rule line; then takes the copies of SaveRestorePileRules. False, with
// GameParams left as it was, when the game is unknown (not in the game list, or a customized game
// without its record) or the games file cannot be read.
bool LoadCurrentGameParameters();
// The engine's part of preparing the current game for play: GameParams cleared and loaded, the
// game object's fan gap, poker panel and rules lines set for it. The table lays the game out after.
void PrepareGameParameters();
// false: copies TableauFirstCard and FoundationBase into the saved copies; true: copies them back.
void SaveRestorePileRules(bool restore);
// Reads up to nine parameters of a built-in game. Every value starts as -99; a parameter number
// of 0 or more gives that parameter's value in the game's column (found by the number in columns
// 1-4 of its line, as LoadCurrentGameParameters finds it); a negative number, an unknown game or a
// number the file does not hold leave -99.
void ReadGameParameters(int code, const std::array<int, 9>& numbers, std::array<int, 9>& values);
// One line per game of the game list, in its order: the two parameters' values, each as ten
// characters (zero-padded, a minus sign first for a negative value), joined.
void ReadGameParameterPairs(int numberA, int numberB, std::vector<std::string>& lines);
// Loads a built-in game's column of a games file into params (cleared first), looking the code up
// in that file's own game list; for tools that read a games file of their choice. False when the
// file does not list the game.
class GamesFile;
bool LoadGameParametersFrom(const GamesFile& file, int code, TGameParams& params);
// Loads a column of a games file into params (cleared first).
void LoadGameParametersOfColumn(const GamesFile& file, int column, TGameParams& params);
// Applies a customized game's 17-character rule line to GameParams; a field that is not a
// number leaves the loaded values unchanged.
void ApplyCustomRuleLine(const std::string& ruleLine);
void ApplyCustomRuleLine(TGameParams& params, const std::string& ruleLine);
