// The cloud layout of a Cloud Jumper run, as numbers: rows of five columns stacked up from row 0, each
// column empty (0) or holding a cloud code (1 solid, 2 broken, 3 damaged, 4 thin). One connected path of
// main clouds leads from the bottom row to the top, since a cloud in column c of row r is reached from
// column c - 1 or c + 1 of row r - 1; extra clouds are scattered beside it. A finite level is made whole
// into cloudLayers; the endless level lives in a ring of ten rows that the game regenerates as it climbs.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace hk {
class Random;
}

namespace herd {

class CJLevelData {
public:
    static constexpr int kColumns = 5;
    // The endless level's ring of rows; the row before its row 0 is its row 9.
    static constexpr int kRingRows = 10;

    // One row: the cloud code of each column, left to right, and the row's label in the endless level.
    struct Layer {
        int left = 0, leftMiddle = 0, middle = 0, rightMiddle = 0, right = 0;
        std::string canPass;

        bool isEmpty() const {
            return left == 0 && leftMiddle == 0 && middle == 0 && rightMiddle == 0 && right == 0;
        }
        // Column 0 is left, 4 is right.
        int& Column(int _column);
        int Column(int _column) const;
    };
    using Layers = std::vector<Layer>;

    explicit CJLevelData(hk::Random& _random) : random_(_random) {}

    int levelAmount = 0;  // rows of the finite level to make
    int spawnChance = 50;
    bool infiniteSpawned = false;
    Layers cloudLayers;

    // A finite level of levelAmount rows: the fixed first row, one main cloud in each middle row, a single
    // solid cloud on the last row, then extras in the middle rows.
    void GenerateLevel();
    // The endless ring: ten rows labelled "0" to "9", the fixed first row and a main cloud in each other.
    void InfiniteGenerateStart(Layers& _layers);
    // Places a main cloud in row _index, in the leftmost column whose roll passes and that is reachable.
    // A row that already holds clouds (a ring row used before) is not cleared: when no column passes in
    // the first attempt it stays as it was.
    void CreateRow(int _index, Layers& _layers);
    void FirstRow(Layers& _layers);
    void LastRow();
    void FillInExtras(int _index);
    // Whether column _place of row _index can be reached from the row below (row 9 for row 0: the ring).
    bool CheckValidPlacement(int _place, int _index, const Layers& _layers) const;
    // A column's roll from 0 to 99 passes when it is greater than this: higher rows pass less often.
    static int _spawnChance(int _index);
    // A main cloud is never thin; an extra one may be.
    int SetCloudType(int _index, bool _isExtra);

private:
    hk::Random& random_;
};

}  // namespace herd
