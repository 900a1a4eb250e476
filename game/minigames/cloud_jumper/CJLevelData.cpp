/*
 * Builds the rows of clouds from the bottom up so that there is always a way to climb. Each row
 * first gets one cloud within reach of the row below, with rows higher up being pickier about
 * which column takes it. Only when this path is complete does a finite level get extra clouds
 * around it; the endless start fills a ring of rows with the path alone.
 */
#include "game/minigames/cloud_jumper/CJLevelData.h"

#include <cassert>

#include "engine/core/Random.h"

namespace herd {

namespace {

constexpr int kSolid = 1, kBroken = 2, kDamaged = 3, kThin = 4;
constexpr int kRollEnd = 100;        // column and kind rolls are 0 to 99
constexpr int kExtraRollEnd = 50;    // extra rolls are 0 to 49
constexpr int kFirstExtraPass = 34;  // the left column takes an extra a little more often
constexpr int kExtraPass = 29;

// A roll must beat the threshold of its row's band.
struct Band {
    int lastRow;
    int threshold;
};
constexpr std::array<Band, 4> kBands{Band{10, 10}, Band{30, 15}, Band{50, 25}, Band{70, 50}};
constexpr int kTopThreshold = 85;

// Which columns of the row below reach each column.
constexpr std::array<std::array<int, 2>, CJLevelData::kColumns> kReachedFrom{
    std::array<int, 2>{1, 1}, {0, 2}, {1, 3}, {4, 2}, {3, 3}};

}  // namespace

// Lets the row's five named fields be used by index, 0 for left to 4 for right.
int& CJLevelData::Layer::Column(int _column) {
    assert(_column >= 0 && _column < kColumns);
    switch (_column) {
        case 0:
            return left;
        case 1:
            return leftMiddle;
        case 2:
            return middle;
        case 3:
            return rightMiddle;
        default:
            return right;
    }
}

int CJLevelData::Layer::Column(int _column) const { return const_cast<Layer&>(*this).Column(_column); }

// Rolls must be above the returned value, so a higher threshold means fewer passes: row 5 gets 10
// and passes 89 rolls in 100, row 71 gets 85 and passes 14.
int CJLevelData::_spawnChance(int _index) {
    for (const Band& band : kBands)
        if (_index <= band.lastRow) return band.threshold;
    return kTopThreshold;
}

// Thin clouds come only as extras, a quarter of them; a path cloud is solid half of the time,
// otherwise broken or damaged in equal parts.
int CJLevelData::SetCloudType(int /*_index*/, bool _isExtra) {
    const int v = random_.Range(0, kRollEnd);
    if (_isExtra) return v < 25 ? kSolid : v < 50 ? kBroken : v < 75 ? kDamaged : kThin;
    return v < 50 ? kSolid : v < 75 ? kBroken : kDamaged;
}

bool CJLevelData::CheckValidPlacement(int _place, int _index, const Layers& _layers) const {
    if (_place < 0 || _place >= kColumns) return true;
    // Row 0 rests on the ring's last row, so the check also works where the ring wraps round.
    const size_t below = _index == 0 ? kRingRows - 1 : static_cast<size_t>(_index - 1);
    if (below >= _layers.size()) return false;
    const Layer& p = _layers[below];
    for (int from : kReachedFrom[static_cast<size_t>(_place)])
        if (p.Column(from) != 0) return true;
    return false;
}

void CJLevelData::FirstRow(Layers& _layers) {
    Layer& row = _layers.at(0);
    row.left = row.leftMiddle = row.rightMiddle = row.right = 0;
    row.middle = kSolid;
}

// The row below must hold a cloud, or no column can pass and an empty row would keep the loop
// going. From any column at least one neighbour is reachable, so repeated rolls do find a place.
void CJLevelData::CreateRow(int _index, Layers& _layers) {
    const int threshold = _spawnChance(_index);
    Layer& row = _layers.at(static_cast<size_t>(_index));
    while (true) {
        std::array<int, kColumns> rolls{};
        for (int& roll : rolls) roll = random_.Range(0, kRollEnd);
        for (int c = 0; c < kColumns; ++c) {
            // The leftmost column that passes wins and ends the row. In row 1, above the lone
            // middle cloud, column 0 is out of reach, so column 1 takes the cloud on any roll
            // above 10, else column 3 may.
            if (rolls[static_cast<size_t>(c)] > threshold && CheckValidPlacement(c, _index, _layers)) {
                row.Column(c) = SetCloudType(_index, false);
                return;
            }
        }
        if (!row.isEmpty()) return;
    }
}

// Puts a solid cloud diagonally above the cloud below: edge columns lead inward, the others to
// either side at random. It runs before the extras, while the row below still holds just its path
// cloud.
void CJLevelData::LastRow() {
    const Layer& below = cloudLayers[static_cast<size_t>(levelAmount - 2)];
    Layer& last = cloudLayers[static_cast<size_t>(levelAmount - 1)];
    int first = -1;
    for (int c = 0; c < kColumns && first < 0; ++c)
        if (below.Column(c) != 0) first = c;
    switch (first) {
        case 0:
            last.leftMiddle = kSolid;
            break;
        case 1:
            last.Column(random_.Range(0, 2) == 1 ? 0 : 2) = kSolid;
            break;
        case 2:
            last.Column(random_.Range(0, 2) == 1 ? 1 : 3) = kSolid;
            break;
        case 3:
            last.Column(random_.Range(0, 2) == 1 ? 4 : 2) = kSolid;
            break;
        case 4:
            last.rightMiddle = kSolid;
            break;
        default:
            break;
    }
}

void CJLevelData::FillInExtras(int _index) {
    std::array<int, kColumns> rolls{};
    for (int& roll : rolls) roll = random_.Range(0, kExtraRollEnd);
    Layer& row = cloudLayers.at(static_cast<size_t>(_index));
    for (int c = 0; c < kColumns; ++c) {
        // Here low rolls pass: 0 to 34 of 50 is 70 percent for the left column, 0 to 29 is 60
        // percent for the rest.
        const int pass = c == 0 ? kFirstExtraPass : kExtraPass;
        if (rolls[static_cast<size_t>(c)] <= pass && row.Column(c) == 0 &&
            CheckValidPlacement(c, _index, cloudLayers))
            row.Column(c) = SetCloudType(_index, true);
    }
}

void CJLevelData::GenerateLevel() {
    cloudLayers.clear();
    for (int i = 0; i < levelAmount; ++i) {
        cloudLayers.emplace_back();
        if (i == 0)
            FirstRow(cloudLayers);
        else if (i < levelAmount - 1)
            CreateRow(i, cloudLayers);
        else
            LastRow();
    }
    // Going upward lets an extra in one row support extras in the next. The first and last rows
    // keep their single cloud.
    for (int i = 1; i < static_cast<int>(cloudLayers.size()) - 1; ++i) FillInExtras(i);
}

void CJLevelData::InfiniteGenerateStart(Layers& _layers) {
    cloudLayers.clear();
    _layers.clear();
    // Replaces any level length set before with the ring's size, and no row is treated as the
    // last.
    levelAmount = kRingRows;
    for (int i = 0; i < kRingRows; ++i) {
        _layers.emplace_back();
        _layers.back().canPass = std::to_string(i);
        if (i == 0)
            FirstRow(_layers);
        else
            CreateRow(i, _layers);
    }
}

}  // namespace herd
