// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <queue>
#include <tuple>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "solver/SearchGame.h"
#include "solver/WalkSteps.h"

namespace kelvory {

namespace {

// A state is the position packed four bits a cell, for the cells that can
// change; walls and elevator shafts never do, so they are left out. Sixteen
// values cover every code a changeable cell can hold: open space, the ten
// objects, a frozen copy and a frozen computer, the false floor, the
// technician and the gate. A last nibble holds the technician's situation
// (carrying, facing). Gates already passed are open space or whatever came
// to rest there, so they need nothing more. Left out, because no turn reads
// them: the move counter, the undo ring, the recording.
constexpr std::array<char, 16> NibbleCodes = {'a', 'd', 'd', 'e', 'e', 'f', 'g', 'h',
                                               'i', 'j', 'k', 'l', 'm', 'n', CodeTechnician, CodePasswordGate};
constexpr std::array<bool, 16> NibbleFrozen = {false, false, true, false, true, false, false, false,
                                                false, false, false, false, false, false, false, false};

std::array<std::uint8_t, 256> MakeNibbleTable()
{
    std::array<std::uint8_t, 256> table{};
    table.fill(0);
    for (std::size_t n = 0; n < NibbleCodes.size(); ++n)
        if (!NibbleFrozen[n])
            table[static_cast<unsigned char>(NibbleCodes[n])] = static_cast<std::uint8_t>(n);
    return table;
}

const std::array<std::uint8_t, 256> NibbleOfCode = MakeNibbleTable();

std::uint64_t NibbleOf(char code, bool frozen)
{
    const std::uint8_t n = NibbleOfCode[static_cast<unsigned char>(code)];
    // Only copies and computers freeze; their frozen look is the next value.
    return frozen && (code == 'd' || code == 'e') ? n + 1u : n;
}

// The search's tables are large and read at random: on Linux they ask for
// huge pages, so that a look-up does not also miss the address cache. Their
// elements are left unset; whoever makes one fills what it reads. A failed
// allocation throws std::bad_alloc, which ends the search as given up.
template <typename T>
class LargeBuffer {
public:
    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t count) : count_(count), data_(static_cast<T*>(Allocate(count * sizeof(T)))) {}

    T& operator[](std::size_t at) { return data_.get()[at]; }
    const T& operator[](std::size_t at) const { return data_.get()[at]; }
    T* Data() { return data_.get(); }
    std::size_t Size() const { return count_; }
    std::uint64_t Bytes() const { return count_ * sizeof(T); }

private:
    static constexpr std::size_t HugePage = std::size_t{2} << 20;
    static void* Allocate(std::size_t bytes)
    {
        void* memory = nullptr;
        if (bytes < HugePage) {
            memory = std::malloc(bytes);
        } else {
            const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
            memory = std::aligned_alloc(HugePage, rounded);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            if (memory)
                madvise(memory, rounded, MADV_HUGEPAGE);
#endif
        }
        if (!memory)
            throw std::bad_alloc();
        return memory;
    }
    struct Free {
        void operator()(T* memory) const { std::free(memory); }
    };
    std::size_t count_ = 0;
    std::unique_ptr<T, Free> data_;
};

// The states live in blocks of a fixed number that never move once made:
// the store grows by a block at a time and never copies what it holds, so
// that its growth needs no pause and its memory can be counted before it is
// asked for. Small enough that the last, partly used block costs little
// beside a search of a hundred thousand positions.
constexpr std::uint32_t BlockStates = 1u << 12;
// A state's parent and the key from it share one word, the key in the low
// bits; this bounds the number of states a search can keep.
constexpr std::uint32_t MoveBits = 3;
constexpr std::uint32_t MostStates = (1u << (32 - MoveBits)) - 1;
// A table being grown is filled and refilled this many slots or states at a
// time between looks at the clock and at cancellation.
constexpr std::size_t GrowthStep = 1u << 16;
// With walks, a state's cost is marked once the places he walks to from it
// have been walked from at no more keys: it was expanded, or another state's
// walk with the same objects reached it at no more keys (deciding, every
// cost is none). Costs stay below it.
constexpr std::uint16_t Walked = 0x8000;

bool IsFixed(char code)
{
    return code == 'b' || code == 'c';
}

// How a search goes from a position to the next it keeps.
enum class Stride {
    // Every key is a step and every position it reaches is kept.
    Key,
    // Every place he walks to without changing anything else is one step
    // away; only positions where something besides him changed are kept,
    // expanded in the order of the keys it took to reach them.
    Walk,
    // The same steps without counting keys, the most installed first: only
    // whether a win can be reached at all.
    WalkAnyWin,
};

class Search {
public:
    Search(const Position& start, const SolveLimits& limits, bool denseOnly, Stride stride)
        : stride_(stride), limits_(limits), game_(limits.knownAnswers), rules_(game_.Rules())
    {
        slotOf_.fill(-1);
        game_.Load(start);
        for (int index = 0; index < BoardCells; ++index)
            if (!IsFixed(start.codes[static_cast<std::size_t>(index)])) {
                slotOf_[static_cast<std::size_t>(index + 1)] = static_cast<int>(cells_.size());
                cells_.push_back(index);
            }
        situationSlot_ = cells_.size();
        words_ = (cells_.size() + 1 + 15) / 16;
        loaded_.assign(words_, 0);
        scratch_.assign(words_, 0);
        target_.assign(words_, 0);
        std::size_t occupied = 1; // the situation
        for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
            const std::uint64_t nibble = NibbleOf(game_.CodeAt(cells_[slot]), game_.FrozenAt(cells_[slot]));
            SetNibble(loaded_, slot, nibble);
            occupied += nibble != 0 ? 1 : 0;
        }
        SetNibble(loaded_, situationSlot_, Situation());
        // No turn fills an open cell without emptying another (objects move,
        // change into each other or vanish), so a board never holds more
        // occupied cells than at its start. A board of few objects in much
        // open space is stored as the list of its occupied cells instead.
        sparseEntries_ = occupied;
        sparse_ = sparseEntries_ * 2 < words_ * 8 && !denseOnly;
        storedWords_ = sparse_ ? (sparseEntries_ * 2 + 7) / 8 : words_;
        children_.assign(storedWords_ * MoveCount, 0);
        keyBytes_ = sparse_ ? sparseEntries_ * 2 : (cells_.size() + 2) / 2;
        keyWords_.assign(storedWords_, 0);
        stateLimit_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(limits.maxStates, MostStates));
        // Nothing watches this board: its cells change without telling anyone
        // but the rules' own recorder.
        game_.State().BoardLoading = true;
    }

    SolveOutcome Run() { return stride_ == Stride::Key ? RunKeys() : RunWalks(); }
    // The board held more occupied cells than the sparse form has room for:
    // the search must be run again in the dense form.
    bool overflowed = false;

private:
    SolveOutcome RunKeys();
    SolveOutcome RunWalks();
    // What every ending of a search reports, filled into outcome.
    SolveOutcome Finish(SolveOutcome& outcome, SolveResult result, SolveLimit limit = SolveLimit::None) const;
    // Stores the start position; the outcome when the search ends before it
    // begins (the level already decided, or no room even for the start).
    std::optional<SolveOutcome> Begin(SolveOutcome& outcome);
    // The outcome of a search stopped by a limit or a cancel.
    SolveOutcome Stopped(SolveOutcome& outcome) const { return Finish(outcome, stop_.result, stop_.limit); }

    static std::uint64_t Nibble(const std::uint64_t* words, std::size_t slot)
    {
        return (words[slot / 16] >> ((slot % 16) * 4)) & 0xF;
    }
    static std::uint64_t Nibble(const std::vector<std::uint64_t>& words, std::size_t slot)
    {
        return Nibble(words.data(), slot);
    }
    static void SetNibble(std::vector<std::uint64_t>& words, std::size_t slot, std::uint64_t value)
    {
        const std::size_t shift = (slot % 16) * 4;
        std::uint64_t& word = words[slot / 16];
        word = (word & ~(std::uint64_t{0xF} << shift)) | (value << shift);
    }
    std::uint64_t Situation() const
    {
        return (game_.State().Carrying ? 1u : 0u) | (game_.State().Facing == "w" ? 2u : 0u);
    }
    static std::uint64_t Hash(const std::uint64_t* words, std::size_t count)
    {
        std::uint64_t h = HashSeed;
        for (std::size_t i = 0; i < count; ++i)
            h = HashStep(h, words[i]);
        return h;
    }
    static constexpr std::uint64_t HashSeed = 0x243F6A8885A308D3ull;
    static std::uint64_t HashStep(std::uint64_t h, std::uint64_t word)
    {
        h ^= word;
        h *= 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
    // The same hash of a stored key, read a word at a time straight from
    // the store: no copy of it is written and read back.
    std::uint64_t HashKey(const std::uint8_t* key) const
    {
        std::uint64_t h = HashSeed;
        for (std::size_t w = 0; w < storedWords_; ++w)
            h = HashStep(h, KeyWord(key, w));
        return h;
    }
    // Word w of a stored key as the stored form holds it, its unused end
    // filled in.
    std::uint64_t KeyWord(const std::uint8_t* key, std::size_t w) const
    {
        const std::size_t begin = w * 8;
        std::uint64_t word = 0;
        if (begin + 8 <= keyBytes_) {
            std::memcpy(&word, key + begin, 8);
            return word;
        }
        const std::size_t used = keyBytes_ - begin; // 1 to 7 bytes
        if (keyBytes_ >= 8) {
            // The last eight bytes of the key, shifted down to its last word.
            std::memcpy(&word, key + keyBytes_ - 8, 8);
            word >>= (8 - used) * 8;
        } else {
            for (std::size_t i = 0; i < used; ++i)
                word |= std::uint64_t{key[begin + i]} << (i * 8);
        }
        return sparse_ ? word | (~std::uint64_t{0} << (used * 8)) : word;
    }
    struct Block {
        // Packed keys, KeyBytes() each, back to back.
        LargeBuffer<std::uint8_t> keys;
        // The parent state above MoveBits, the key from it below.
        LargeBuffer<std::uint32_t> links;
        // Walking and counting keys: the fewest keys known to reach it. Where
        // he stood when he pressed the key that made it is not kept: the
        // parent's walk is made again for the solution's keys.
        LargeBuffer<std::uint16_t> cost;
    };
    const std::uint8_t* StateKey(std::uint32_t state) const
    {
        return &blocks_[state / BlockStates].keys[(state % BlockStates) * KeyBytes()];
    }
    // A stored key back in the stored form, whole words, into keyWords_.
    void UnpackKey(std::uint32_t state);
    std::uint32_t ParentOf(std::uint32_t state) const
    {
        return blocks_[state / BlockStates].links[state % BlockStates] >> MoveBits;
    }
    std::uint8_t MoveOf(std::uint32_t state) const
    {
        return static_cast<std::uint8_t>(blocks_[state / BlockStates].links[state % BlockStates] & ((1u << MoveBits) - 1));
    }
    std::uint16_t& CostOf(std::uint32_t state) { return blocks_[state / BlockStates].cost[state % BlockStates]; }
    void Link(std::uint32_t state, std::uint32_t parent, std::uint8_t move)
    {
        blocks_[state / BlockStates].links[state % BlockStates] = (parent << MoveBits) | move;
    }
    // The working form (a nibble for every changeable cell) to the stored
    // form and back. False when the sparse form has no room left.
    bool EncodeInto(const std::uint64_t* dense, std::uint64_t* stored) const;
    bool Encode(const std::vector<std::uint64_t>& dense, std::vector<std::uint64_t>& stored) const
    {
        return EncodeInto(dense.data(), stored.data());
    }
    void Decode(const std::uint64_t* stored, std::vector<std::uint64_t>& dense) const;

    // Brings the board to the given state, changing only the cells that
    // differ from the state it holds now.
    void LoadState(std::uint32_t state);
    void LoadDense(const std::uint64_t* target);
    // The board after the key just pressed, dense, from the one before it
    // and the cells the key changed.
    void AfterKey(const std::uint64_t* before, std::vector<std::uint64_t>& after);
    void PutSlot(std::size_t slot, std::uint64_t nibble);
    // Looks a stored state up by its hash; adds it when new. Stop when a
    // limit is reached or the search was cancelled meanwhile (stop_ says
    // which); otherwise state is the one found or added.
    enum class Found { Stop, Old, New };
    // Looks a stored state up without adding it.
    std::optional<std::uint32_t> Find(const std::uint64_t* stored, std::uint64_t hash) const
    {
        std::size_t at = 0;
        return Probe(stored, hash, at);
    }
    // The state stored under the key, or the empty slot where it would go.
    std::optional<std::uint32_t> Probe(const std::uint64_t* stored, std::uint64_t hash, std::size_t& at) const;
    Found Insert(const std::uint64_t* stored, std::uint64_t hash, std::uint32_t& state);
    // The same, a new state linked to its parent; false for Stop.
    bool Insert(std::uint32_t parent, std::uint8_t move, const std::uint64_t* stored, std::uint64_t hash);
    std::uint32_t StateCount() const { return stateCount_; }
    // Makes the table half as large again and fills it from the stored
    // states, in steps; false when the budget has no room for it or the
    // search must stop meanwhile.
    bool Grow();
    // Cancellation and the clock: looked at every few hundred states and
    // every step of a table's growth. False (stop_ set) when the search
    // must end.
    bool MayGoOn();
    // The budget has room for extra bytes more than the search holds;
    // otherwise stop_ says so.
    bool Affords(std::uint64_t extra);
    bool OutOfMemory();
    std::uint64_t BlockBytes() const
    {
        const std::size_t costBytes = stride_ != Stride::Key ? sizeof(std::uint16_t) : 0;
        return std::uint64_t{BlockStates} * (KeyBytes() + sizeof(std::uint32_t) + costBytes);
    }
    // Where a hash's probe starts: its high half scaled to the table.
    std::size_t HomeOf(std::uint64_t hash) const
    {
        return static_cast<std::size_t>(((hash >> 32) * table_.Size()) >> 32);
    }
    // A slot: the low tagBits_ of the hash above stateBits_, state + 1 below;
    // 0 for an empty slot.
    std::uint32_t SlotOf(std::uint64_t hash, std::uint32_t state) const
    {
        const std::uint32_t tag = static_cast<std::uint32_t>(hash) & ((std::uint32_t{1} << tagBits_) - 1);
        return static_cast<std::uint32_t>((std::uint64_t{tag} << stateBits_) | (state + 1u));
    }
    std::uint32_t SlotState(std::uint32_t slot) const
    {
        return static_cast<std::uint32_t>(slot & ((std::uint64_t{1} << stateBits_) - 1)) - 1;
    }
    std::uint64_t Bytes() const { return blocks_.size() * BlockBytes() + table_.Bytes(); }
    // A position packed: two bytes a listed cell, or half a byte a cell.
    std::size_t KeyBytes() const { return keyBytes_; }
    std::string PathTo(std::uint32_t state) const;

    // One walk: every place he reaches from the loaded board by keys that
    // change nothing but where he stands and faces (what he carries going
    // with him), breadth first, so that each is reached by the fewest keys.
    // With changes, also every key that changes something else, pressed
    // from each of those places, and the first that wins.
    struct Change {
        std::uint32_t step;
        std::uint8_t move;
    };
    // keys: those of the state walked from (none when deciding); a place
    // already walked from at no more keys is then not walked from again.
    void Walk(bool withChanges, std::optional<std::size_t> keys = std::nullopt);
    // Whether the keys at a place the walk reached (board: the state he
    // stands in there) are still to be pressed: not when a state stored for
    // it was walked from at no more keys. A stored state that this walk
    // reaches at no more keys than it took is walked from here and marked so.
    bool StillToWalk(std::size_t step, std::size_t keys);
    // A step's stored key and its hash, made when the step is found so that
    // the table's memory is fetched by the time the step is walked from.
    void KeepStepKey(std::size_t step);
    // The key just pressed from the place from moved only him (and what he
    // carries) to at: told from the cells it changed, not the whole board.
    bool OnlyWalked(std::uint16_t from, std::uint16_t& at) const;
    // The fewest keys from the parent's board to the state's: the walk to
    // where the key that made it was pressed, then that key. The parent's
    // walk is made again; its steps are walked from in the order of the keys
    // that reach them, so the first change that makes the state is reached
    // by the fewest.
    std::string KeysBetween(std::uint32_t parent, std::uint32_t state);
    // Copies of Windows and computers not yet installed on a dense board.
    std::uint32_t Uninstalled(const std::uint64_t* dense) const;
    // A shortest solution's keys when the state's walk wins.
    std::string WalkPathTo(std::uint32_t state);

    struct Stop {
        SolveResult result = SolveResult::GaveUp;
        SolveLimit limit = SolveLimit::None;
    };
    Stop stop_;
    std::chrono::steady_clock::time_point began_;
    const Stride stride_;

    const SolveLimits& limits_;
    SearchGame game_;
    Game& rules_;
    std::array<int, BoardCells + 1> slotOf_{};
    std::vector<int> cells_;
    std::size_t situationSlot_ = 0;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> loaded_;  // the board's state, dense
    std::vector<std::uint64_t> scratch_; // a new state, dense
    std::vector<std::uint64_t> target_;  // a state to load, dense
    std::vector<std::uint64_t> keyWords_; // a stored key, stored form
    bool sparse_ = false;
    std::size_t sparseEntries_ = 0;
    std::size_t storedWords_ = 0;
    std::size_t keyBytes_ = 0;
    // The new states of one expansion, stored form. They are all made before
    // any is looked up, so that the table's memory is fetched for all of
    // them at once.
    std::vector<std::uint64_t> children_;

    WalkSteps steps_;
    std::vector<std::uint64_t> stepBoards_; // dense, one a step
    // Walking with keys counted: stored form, one a step, and their hashes.
    std::vector<std::uint64_t> stepKeys_;
    std::vector<std::uint64_t> stepHashes_;
    std::vector<Change> changes_;
    std::vector<std::uint64_t> changeBoards_; // dense, one a change
    std::optional<Change> win_;
    // Keys pressed on the last walk that lose the level at once.
    std::uint64_t lostOnWalk_ = 0;
    // The board without him, his item and his situation: what a walk keeps.
    std::vector<std::uint64_t> objects_;
    bool walkCarrying_ = false;
    std::uint64_t carried_ = 0; // the item's nibble

    std::vector<Block> blocks_;
    std::uint32_t stateCount_ = 0;
    // The most states this search may keep.
    std::uint32_t stateLimit_ = MostStates;
    // The bits a slot spends on a state, as few as the table's size allows
    // (it is never full); the rest of the slot holds bits of the state's
    // hash, so that most probes never read the stored states.
    std::uint32_t stateBits_ = 32;
    std::uint32_t tagBits_ = 0;
    LargeBuffer<std::uint32_t> table_;
};

void Search::PutSlot(std::size_t slot, std::uint64_t nibble)
{
    if (slot == situationSlot_)
        rules_.PlaceSituation((nibble & 1u) != 0, (nibble & 2u) == 0);
    else
        rules_.PlaceCell(cells_[slot] + 1, NibbleCodes[nibble], NibbleFrozen[nibble]);
}

bool Search::EncodeInto(const std::uint64_t* dense, std::uint64_t* stored) const
{
    if (!sparse_) {
        std::copy(dense, dense + words_, stored);
        return true;
    }
    // Entries of 16 bits, slot above nibble, in slot order; unused ones are
    // 0xFFFF.
    std::fill(stored, stored + storedWords_, ~std::uint64_t{0});
    std::size_t entry = 0;
    for (std::size_t w = 0; w < words_; ++w) {
        std::uint64_t word = dense[w];
        while (word) {
            const std::size_t nibble = static_cast<std::size_t>(__builtin_ctzll(word) / 4);
            const std::uint64_t value = (word >> (nibble * 4)) & 0xF;
            word &= ~(std::uint64_t{0xF} << (nibble * 4));
            if (entry == sparseEntries_)
                return false;
            const std::uint64_t code = ((w * 16 + nibble) << 4) | value;
            std::uint64_t& target = stored[entry / 4];
            const std::size_t shift = (entry % 4) * 16;
            target = (target & ~(std::uint64_t{0xFFFF} << shift)) | (code << shift);
            ++entry;
        }
    }
    return true;
}

void Search::Decode(const std::uint64_t* stored, std::vector<std::uint64_t>& dense) const
{
    std::fill(dense.begin(), dense.end(), 0);
    for (std::size_t entry = 0; entry < sparseEntries_; ++entry) {
        const std::uint64_t code = (stored[entry / 4] >> ((entry % 4) * 16)) & 0xFFFF;
        if (code == 0xFFFF)
            break;
        SetNibble(dense, static_cast<std::size_t>(code >> 4), code & 0xF);
    }
}

void Search::UnpackKey(std::uint32_t state)
{
    const std::uint8_t* key = StateKey(state);
    for (std::size_t w = 0; w < storedWords_; ++w)
        keyWords_[w] = KeyWord(key, w);
}

void Search::LoadState(std::uint32_t state)
{
    UnpackKey(state);
    const std::uint64_t* target = keyWords_.data();
    if (sparse_) {
        Decode(target, target_);
        target = target_.data();
    }
    LoadDense(target);
}

void Search::LoadDense(const std::uint64_t* target)
{
    for (std::size_t w = 0; w < words_; ++w) {
        std::uint64_t diff = loaded_[w] ^ target[w];
        while (diff) {
            const int bit = __builtin_ctzll(diff);
            const std::size_t nibble = static_cast<std::size_t>(bit / 4);
            diff &= ~(std::uint64_t{0xF} << (nibble * 4));
            PutSlot(w * 16 + nibble, (target[w] >> (nibble * 4)) & 0xF);
        }
        loaded_[w] = target[w];
    }
}

void Search::AfterKey(const std::uint64_t* before, std::vector<std::uint64_t>& after)
{
    std::copy(before, before + words_, after.begin());
    for (const Game::LeanChange& change : rules_.LeanChanges()) {
        const int index = change.position - 1;
        const int slot = slotOf_[static_cast<std::size_t>(change.position)];
        if (slot < 0)
            continue; // walls and shafts never change
        SetNibble(after, static_cast<std::size_t>(slot), NibbleOf(game_.CodeAt(index), game_.FrozenAt(index)));
    }
    SetNibble(after, situationSlot_, Situation());
}

bool Search::MayGoOn()
{
    if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) {
        stop_ = {SolveResult::Cancelled, SolveLimit::None};
        return false;
    }
    if (limits_.seconds > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count() > limits_.seconds) {
        stop_ = {SolveResult::GaveUp, SolveLimit::Seconds};
        return false;
    }
    return true;
}

bool Search::Affords(std::uint64_t extra)
{
    if (limits_.maxBytes == 0 || Bytes() + extra <= limits_.maxBytes)
        return true;
    stop_ = {SolveResult::GaveUp, SolveLimit::Memory};
    return false;
}

// The machine gave no more memory, below the budget or without one.
bool Search::OutOfMemory()
{
    stop_ = {SolveResult::GaveUp, SolveLimit::Memory};
    return false;
}

bool Search::Grow()
{
    // Half as large again: the table is never less than half full once it
    // has grown, so that a slot costs little per state.
    const std::size_t capacity = table_.Size() == 0 ? std::size_t{1} << 16 : table_.Size() + table_.Size() / 2;
    if (capacity >= (std::size_t{1} << 32))
        return OutOfMemory();
    // The slots are placed again from the stored states, not from the old
    // table, so that is let go first.
    table_ = LargeBuffer<std::uint32_t>();
    if (!Affords(capacity * sizeof(std::uint32_t)))
        return false;
    try {
        table_ = LargeBuffer<std::uint32_t>(capacity);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
    stateBits_ = 1;
    while (stateBits_ < 32 && (std::uint64_t{1} << stateBits_) <= capacity)
        ++stateBits_;
    tagBits_ = 32 - stateBits_;
    for (std::size_t from = 0; from < capacity; from += GrowthStep) {
        if (!MayGoOn())
            return false;
        std::fill(table_.Data() + from, table_.Data() + std::min(capacity, from + GrowthStep), 0);
    }
    // The states are read in the order they were stored, a block after
    // another, and placed a batch at a time, the slots of the whole batch
    // fetched before the first is written.
    constexpr std::uint32_t Batch = 32;
    std::array<std::uint64_t, Batch> hashes{};
    for (std::uint32_t first = 0; first < StateCount(); first += Batch) {
        if (first % GrowthStep == 0 && !MayGoOn())
            return false;
        const std::uint32_t count = std::min(Batch, StateCount() - first);
        for (std::uint32_t k = 0; k < count; ++k) {
            hashes[k] = HashKey(StateKey(first + k));
            __builtin_prefetch(&table_[HomeOf(hashes[k])], 1);
        }
        for (std::uint32_t k = 0; k < count; ++k) {
            std::size_t at = HomeOf(hashes[k]);
            while (table_[at] != 0)
                at = at + 1 == capacity ? 0 : at + 1;
            table_[at] = SlotOf(hashes[k], first + k);
        }
    }
    return true;
}

std::optional<std::uint32_t> Search::Probe(const std::uint64_t* stored, std::uint64_t hash, std::size_t& at) const
{
    const std::uint32_t tagMask = stateBits_ == 32 ? 0 : ~std::uint32_t{0} << stateBits_;
    const std::uint32_t tag = SlotOf(hash, 0) & tagMask;
    const std::size_t size = table_.Size();
    at = HomeOf(hash);
    while (table_[at] != 0) {
        const std::uint32_t slot = table_[at];
        if ((slot & tagMask) == tag && std::memcmp(StateKey(SlotState(slot)), stored, KeyBytes()) == 0)
            return SlotState(slot);
        at = at + 1 == size ? 0 : at + 1;
    }
    return std::nullopt;
}

Search::Found Search::Insert(const std::uint64_t* stored, std::uint64_t hash, std::uint32_t& state)
{
    std::size_t at = 0;
    if (const std::optional<std::uint32_t> old = Probe(stored, hash, at)) {
        state = *old;
        return Found::Old;
    }
    if (StateCount() >= stateLimit_) {
        stop_ = {SolveResult::GaveUp, SolveLimit::States};
        return Found::Stop;
    }
    state = StateCount();
    if (state % BlockStates == 0) {
        if (!Affords(BlockBytes()))
            return Found::Stop;
        try {
            Block block{LargeBuffer<std::uint8_t>(std::size_t{BlockStates} * KeyBytes()),
                        LargeBuffer<std::uint32_t>(BlockStates), {}};
            if (stride_ != Stride::Key)
                block.cost = LargeBuffer<std::uint16_t>(BlockStates);
            blocks_.push_back(std::move(block));
        } catch (const std::bad_alloc&) {
            OutOfMemory();
            return Found::Stop;
        }
    }
    Block& block = blocks_.back();
    const std::size_t index = state % BlockStates;
    std::memcpy(&block.keys[index * KeyBytes()], stored, KeyBytes());
    table_[at] = SlotOf(hash, state);
    ++stateCount_;
    // Grown at three quarters full, not half: the hash bits each slot keeps
    // spare most probes a look at the states, so look-ups stay as quick and
    // the table holds a position in less memory.
    if (std::uint64_t{StateCount()} * 4u > std::uint64_t{table_.Size()} * 3u && !Grow())
        return Found::Stop;
    return Found::New;
}

bool Search::Insert(std::uint32_t parent, std::uint8_t move, const std::uint64_t* stored, std::uint64_t hash)
{
    std::uint32_t state = 0;
    const Found found = Insert(stored, hash, state);
    if (found == Found::New)
        Link(state, parent, move);
    return found != Found::Stop;
}

std::string Search::PathTo(std::uint32_t state) const
{
    std::string keys;
    while (state != 0) {
        keys += MoveLetters[MoveOf(state)];
        state = ParentOf(state);
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

SolveOutcome Search::Finish(SolveOutcome& outcome, SolveResult result, SolveLimit limit) const
{
    outcome.result = result;
    outcome.limit = limit;
    outcome.states = StateCount();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    outcome.bytes = Bytes();
    outcome.keyBytes = KeyBytes();
    return outcome;
}

std::optional<SolveOutcome> Search::Begin(SolveOutcome& outcome)
{
    began_ = std::chrono::steady_clock::now();
    if (rules_.Status() == LevelStatus::Completed)
        return Finish(outcome, SolveResult::Solved);
    if (rules_.Status() != LevelStatus::Playing)
        return Finish(outcome, SolveResult::Unsolvable);
    if (!Grow())
        return Stopped(outcome);
    if (!Encode(loaded_, children_)) {
        overflowed = true;
        return Finish(outcome, SolveResult::GaveUp);
    }
    if (!Insert(0, 0, children_.data(), Hash(children_.data(), storedWords_)))
        return Stopped(outcome); // no room even for the start
    return std::nullopt;
}

SolveOutcome Search::RunKeys()
{
    SolveOutcome outcome;
    if (const auto ended = Begin(outcome))
        return *ended;

    for (std::uint32_t state = 0; state < StateCount(); ++state) {
        if ((state & 255) == 0) {
            if (!MayGoOn())
                return Stopped(outcome);
            if (limits_.progress)
                limits_.progress->store(StateCount(), std::memory_order_relaxed);
        }
        LoadState(state);
        ++outcome.expanded;

        const Game::TurnSnapshot before = rules_.Snapshot();
        const std::uint64_t situation = Situation();

        int childCount = 0;
        std::array<std::uint8_t, MoveCount> childMoves{};
        std::array<std::uint64_t, MoveCount> childHashes{};
        for (int move = 0; move < MoveCount; ++move) {
            game_.Press(MoveLetters[move]);
            const LevelStatus status = rules_.Status();
            if (status == LevelStatus::Completed) {
                outcome.keys = PathTo(state) + MoveLetters[move];
                return Finish(outcome, SolveResult::Solved);
            }
            const bool changed = !rules_.LeanChanges().empty() || Situation() != situation;
            if (status == LevelStatus::Playing && changed) {
                // Lost positions are dead ends and are not kept.
                AfterKey(loaded_.data(), scratch_);
                std::uint64_t* child = &children_[static_cast<std::size_t>(childCount) * storedWords_];
                if (!EncodeInto(scratch_.data(), child)) {
                    overflowed = true;
                    return Finish(outcome, SolveResult::GaveUp);
                }
                const std::uint64_t hash = Hash(child, storedWords_);
                __builtin_prefetch(&table_[HomeOf(hash)]);
                childMoves[static_cast<std::size_t>(childCount)] = static_cast<std::uint8_t>(move);
                childHashes[static_cast<std::size_t>(childCount)] = hash;
                ++childCount;
            } else if (status == LevelStatus::Lost) {
                ++outcome.lost;
            }
            // Back to the state being expanded.
            rules_.Restore(before);
        }
        for (int k = 0; k < childCount; ++k)
            if (!Insert(state, childMoves[static_cast<std::size_t>(k)],
                        &children_[static_cast<std::size_t>(k) * storedWords_], childHashes[static_cast<std::size_t>(k)]))
                return Stopped(outcome);
    }
    return Finish(outcome, SolveResult::Unsolvable);
}

bool Search::OnlyWalked(std::uint16_t from, std::uint16_t& at) const
{
    const GameState& gs = game_.State();
    if (gs.Carrying != walkCarrying_ || gs.PlayerRow <= 0)
        return false;
    const int index = (gs.PlayerRow - 1) * BoardColumns + gs.PlayerCol - 1;
    const int slot = slotOf_[static_cast<std::size_t>(index + 1)];
    // He stands where nothing else was...
    if (slot < 0 || Nibble(objects_, static_cast<std::size_t>(slot)) != 0)
        return false;
    // ...and so does his item, over him.
    const int itemSlot = walkCarrying_ && index >= BoardColumns ? slotOf_[static_cast<std::size_t>(index - BoardColumns + 1)] : -1;
    if (walkCarrying_ && (itemSlot < 0 || Nibble(objects_, static_cast<std::size_t>(itemSlot)) != 0))
        return false;
    // Every cell the key changed holds what the objects, he and his item
    // there make; where he and his item stood before is among them, unless
    // they are still there.
    const auto holdsExpected = [&](int position) {
        const int changed = slotOf_[static_cast<std::size_t>(position)];
        if (changed < 0)
            return true; // walls and shafts never change
        const std::uint64_t expected = changed == slot       ? NibbleOf(CodeTechnician, false)
                                       : changed == itemSlot ? carried_
                                                             : Nibble(objects_, static_cast<std::size_t>(changed));
        return NibbleOf(game_.CodeAt(position - 1), game_.FrozenAt(position - 1)) == expected;
    };
    const int before = from / 2;
    if (!holdsExpected(before + 1) || (walkCarrying_ && before >= BoardColumns && !holdsExpected(before - BoardColumns + 1)))
        return false;
    for (const Game::LeanChange& change : rules_.LeanChanges())
        if (!holdsExpected(change.position))
            return false;
    at = static_cast<std::uint16_t>(WalkSteps::PlaceOf(index, gs.Facing != "w"));
    return true;
}

void Search::KeepStepKey(std::size_t step)
{
    stepKeys_.resize((step + 1) * storedWords_);
    stepHashes_.resize(step + 1);
    std::uint64_t* key = &stepKeys_[step * storedWords_];
    // He walks without changing what is on the board: the sparse form has
    // room for every step whose start fitted.
    EncodeInto(&stepBoards_[step * words_], key);
    stepHashes_[step] = Hash(key, storedWords_);
    __builtin_prefetch(&table_[HomeOf(stepHashes_[step])]);
}

bool Search::StillToWalk(std::size_t step, std::size_t keys)
{
    const std::optional<std::uint32_t> state = Find(&stepKeys_[step * storedWords_], stepHashes_[step]);
    if (!state)
        return true;
    std::uint16_t& cost = CostOf(*state);
    if ((cost & Walked) != 0)
        return (cost & ~Walked) > keys;
    if (cost >= keys)
        cost = static_cast<std::uint16_t>(keys | Walked);
    return true;
}

void Search::Walk(bool withChanges, std::optional<std::size_t> keys)
{
    stepBoards_.assign(loaded_.begin(), loaded_.end());
    changes_.clear();
    changeBoards_.clear();
    win_.reset();
    lostOnWalk_ = 0;
    const GameState& gs = game_.State();
    walkCarrying_ = gs.Carrying;
    std::copy(loaded_.begin(), loaded_.end(), objects_.begin());
    SetNibble(objects_, situationSlot_, 0);
    carried_ = 0;
    std::uint16_t first = 0;
    if (gs.PlayerRow > 0) {
        const int index = (gs.PlayerRow - 1) * BoardColumns + gs.PlayerCol - 1;
        first = static_cast<std::uint16_t>(WalkSteps::PlaceOf(index, gs.Facing != "w"));
        if (const int slot = slotOf_[static_cast<std::size_t>(index + 1)]; slot >= 0)
            SetNibble(objects_, static_cast<std::size_t>(slot), 0);
        if (walkCarrying_ && index >= BoardColumns) {
            if (const int item = slotOf_[static_cast<std::size_t>(index - BoardColumns + 1)]; item >= 0) {
                carried_ = Nibble(objects_, static_cast<std::size_t>(item));
                SetNibble(objects_, static_cast<std::size_t>(item), 0);
            }
        }
    }
    steps_.Begin(first);
    for (std::size_t step = 0; step < steps_.Count(); ++step) {
        // Deciding counts no keys: a place walked from is walked from.
        if (keys && step != 0 && !StillToWalk(step, stride_ == Stride::Walk ? *keys + steps_[step].keys : 0))
            continue;
        LoadDense(&stepBoards_[step * words_]);
        const Game::TurnSnapshot before = rules_.Snapshot();
        const std::uint64_t situation = Situation();
        for (int move = 0; move < MoveCount; ++move) {
            game_.Press(MoveLetters[move]);
            const LevelStatus status = rules_.Status();
            if (status == LevelStatus::Completed) {
                if (!win_)
                    win_ = Change{static_cast<std::uint32_t>(step), static_cast<std::uint8_t>(move)};
            } else if (status == LevelStatus::Playing) {
                // Lost positions are dead ends and are not kept.
                std::uint16_t at = 0;
                if (rules_.LeanChanges().empty() && Situation() == situation) {
                    // Nothing changed.
                } else if (OnlyWalked(steps_[step].place, at)) {
                    if (steps_.Reach(step, at, MoveLetters[move])) {
                        AfterKey(&stepBoards_[step * words_], scratch_);
                        stepBoards_.insert(stepBoards_.end(), scratch_.begin(), scratch_.end());
                        if (keys)
                            KeepStepKey(steps_.Count() - 1);
                    }
                } else if (withChanges) {
                    AfterKey(&stepBoards_[step * words_], scratch_);
                    changes_.push_back({static_cast<std::uint32_t>(step), static_cast<std::uint8_t>(move)});
                    changeBoards_.insert(changeBoards_.end(), scratch_.begin(), scratch_.end());
                }
            } else if (status == LevelStatus::Lost) {
                ++lostOnWalk_;
            }
            rules_.Restore(before);
        }
    }
}

std::string Search::KeysBetween(std::uint32_t parent, std::uint32_t state)
{
    LoadState(parent);
    Walk(true);
    UnpackKey(state);
    std::vector<std::uint64_t> child(storedWords_);
    for (std::size_t c = 0; c < changes_.size(); ++c) {
        if (!EncodeInto(&changeBoards_[c * words_], child.data()) || child != keyWords_)
            continue;
        return steps_.KeysTo(changes_[c].step) + MoveLetters[changes_[c].move];
    }
    return {}; // not reached: the state was found on this walk
}

std::string Search::WalkPathTo(std::uint32_t state)
{
    LoadState(state);
    Walk(false);
    std::string keys = win_ ? steps_.KeysTo(win_->step) + MoveLetters[win_->move] : std::string();
    for (; state != 0; state = ParentOf(state))
        keys = KeysBetween(ParentOf(state), state) + keys;
    return keys;
}

// Deciding: the positions with the fewest copies and computers not yet
// installed go first, the first found first among them. Each installation
// is a step towards the win, so a win is usually reached along them long
// before the positions run out.
struct Open {
    std::uint32_t uninstalled;
    std::uint32_t state;
    bool operator<(const Open& other) const
    {
        return std::tie(uninstalled, state) > std::tie(other.uninstalled, other.state);
    }
};

std::uint32_t Search::Uninstalled(const std::uint64_t* dense) const
{
    std::uint32_t count = 0;
    for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
        const std::uint64_t nibble = Nibble(dense, slot);
        count += nibble == NibbleOf('d', false) || nibble == NibbleOf('e', false) ? 1u : 0u;
    }
    return count;
}

SolveOutcome Search::RunWalks()
{
    objects_.assign(words_, 0);
    SolveOutcome outcome;
    if (const auto ended = Begin(outcome))
        return *ended;

    const bool counting = stride_ == Stride::Walk;
    // Counting keys: the states still to expand, by the keys that reach
    // them; a state whose count drops is filed again, and its old entry
    // skipped. Deciding: one queue, fewest uninstalled first.
    std::vector<std::vector<std::uint32_t>> byKeys(1);
    std::priority_queue<Open> open;
    CostOf(0) = 0;
    if (counting) {
        byKeys[0].push_back(0);
    } else {
        open.push({Uninstalled(loaded_.data()), 0});
    }
    // The fewest keys of a win found so far, and where it was found.
    std::size_t bestWin = SIZE_MAX;
    std::uint32_t winState = 0;

    std::vector<std::uint64_t> hashes;
    std::vector<std::uint32_t> pile;
    for (std::size_t keys = 0; counting ? keys < byKeys.size() : !open.empty(); ++keys) {
        // Every child costs a key more than its parent at least.
        if (counting && keys + 1 >= bestWin)
            break;
        if (counting)
            pile = std::move(byKeys[keys]);
        while (counting ? !pile.empty() : !open.empty()) {
            std::uint32_t state = 0;
            if (counting) {
                state = pile.back();
                pile.pop_back();
                if (CostOf(state) != keys)
                    continue; // filed again at fewer keys, and expanded there
            } else {
                state = open.top().state;
                open.pop();
                if ((CostOf(state) & Walked) != 0)
                    continue; // walked from another's walk
            }
            if ((outcome.expanded & 255) == 0) {
                if (!MayGoOn())
                    return Stopped(outcome);
                if (limits_.progress)
                    limits_.progress->store(StateCount(), std::memory_order_relaxed);
            }
            ++outcome.expanded;
            LoadState(state);
            // Deciding counts no keys: every walk is at none.
            CostOf(state) |= Walked;
            Walk(true, counting ? keys : 0);
            outcome.lost += lostOnWalk_;
            if (win_) {
                if (!counting)
                    return Finish(outcome, SolveResult::Solved);
                const std::size_t cost = keys + steps_[win_->step].keys + 1u;
                if (cost < bestWin) {
                    bestWin = cost;
                    winState = state;
                }
            }
            // All children first, then their look-ups, so that the table's
            // memory is fetched for all of them at once.
            const std::size_t count = changes_.size();
            if (children_.size() < count * storedWords_)
                children_.resize(count * storedWords_);
            hashes.resize(count);
            for (std::size_t c = 0; c < count; ++c) {
                std::uint64_t* child = &children_[c * storedWords_];
                if (!EncodeInto(&changeBoards_[c * words_], child)) {
                    overflowed = true;
                    return Finish(outcome, SolveResult::GaveUp);
                }
                hashes[c] = Hash(child, storedWords_);
                __builtin_prefetch(&table_[HomeOf(hashes[c])]);
            }
            for (std::size_t c = 0; c < count; ++c) {
                const Change& change = changes_[c];
                const std::size_t cost = keys + steps_[change.step].keys + 1u;
                if (counting && cost >= bestWin)
                    continue; // no shorter win through it
                if (counting && cost >= Walked) {
                    stop_ = {SolveResult::GaveUp, SolveLimit::States};
                    return Stopped(outcome);
                }
                std::uint32_t child = 0;
                const Found found = Insert(&children_[c * storedWords_], hashes[c], child);
                if (found == Found::Stop)
                    return Stopped(outcome);
                if (found == Found::Old && (!counting || (CostOf(child) & ~Walked) <= cost))
                    continue;
                Link(child, state, change.move);
                CostOf(child) = static_cast<std::uint16_t>(counting ? cost : 0);
                if (counting) {
                    if (byKeys.size() <= cost)
                        byKeys.resize(cost + 1);
                    byKeys[cost].push_back(child);
                } else {
                    open.push({Uninstalled(&changeBoards_[c * words_]), child});
                }
            }
        }
    }
    if (bestWin == SIZE_MAX)
        return Finish(outcome, SolveResult::Unsolvable);
    outcome.keys = WalkPathTo(winState);
    return Finish(outcome, SolveResult::Solved);
}

// The keys played from the start on the game's full path, the one a player
// takes: its Moves counter counts them, leaving out the turn-arounds.
int CountedMoves(const Position& start, const std::string& keys, const std::vector<std::string>& knownAnswers)
{
    SearchGame game(knownAnswers);
    game.Rules().UseLeanPath(false);
    game.Load(start);
    for (const char key : keys)
        game.Press(key);
    return game.Rules().MoveCount();
}

SolveOutcome Searched(const Position& start, const SolveLimits& limits, Stride stride)
{
    {
        Search search(start, limits, false, stride);
        SolveOutcome outcome = search.Run();
        if (!search.overflowed)
            return outcome;
    }
    Search dense(start, limits, true, stride);
    return dense.Run();
}

SolveOutcome Solved(const Position& start, const SolveLimits& limits, Stride stride)
{
    const auto began = std::chrono::steady_clock::now();
    try {
        SolveOutcome outcome = Searched(start, limits, stride);
        if (outcome.result == SolveResult::Solved)
            outcome.moves = CountedMoves(start, outcome.keys, limits.knownAnswers);
        return outcome;
    } catch (const std::bad_alloc&) {
        // The machine had no memory to give, below the budget or without
        // one: what the search held is freed by now, and the game it runs
        // in goes on.
        SolveOutcome outcome;
        outcome.result = SolveResult::GaveUp;
        outcome.limit = SolveLimit::Memory;
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return outcome;
    }
}

} // namespace

SolveOutcome Solve(const Position& start, const SolveLimits& limits)
{
    return Solved(start, limits, Stride::Walk);
}

SolveOutcome SolveByKeys(const Position& start, const SolveLimits& limits)
{
    return Solved(start, limits, Stride::Key);
}

SolveOutcome CanBeWon(const Position& start, const SolveLimits& limits)
{
    return Solved(start, limits, Stride::WalkAnyWin);
}

const char* SolveResultName(SolveResult result)
{
    switch (result) {
    case SolveResult::Solved: return "solved";
    case SolveResult::Unsolvable: return "unsolvable";
    case SolveResult::GaveUp: return "gave-up";
    case SolveResult::Cancelled: return "cancelled";
    }
    return "gave-up";
}

const char* SolveLimitName(SolveLimit limit)
{
    switch (limit) {
    case SolveLimit::None: return "";
    case SolveLimit::States: return "states";
    case SolveLimit::Seconds: return "seconds";
    case SolveLimit::Memory: return "memory";
    }
    return "";
}

} // namespace kelvory
