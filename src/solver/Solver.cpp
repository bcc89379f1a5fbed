// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "solver/SearchGame.h"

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
// huge pages, so that a look-up does not also miss the address cache.
template <typename T>
struct LargeTableAllocator {
    using value_type = T;
    LargeTableAllocator() = default;
    template <typename U>
    LargeTableAllocator(const LargeTableAllocator<U>&) {}

    static constexpr std::size_t HugePage = std::size_t{2} << 20;

    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePage)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        void* memory = std::aligned_alloc(HugePage, rounded);
        if (!memory)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(memory, rounded, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t count)
    {
        if (count * sizeof(T) < HugePage)
            ::operator delete(memory);
        else
            std::free(memory);
    }
    template <typename U>
    bool operator==(const LargeTableAllocator<U>&) const
    {
        return true;
    }
};

template <typename T>
using LargeTable = std::vector<T, LargeTableAllocator<T>>;

bool IsFixed(char code)
{
    return code == 'b' || code == 'c';
}

class Search {
public:
    Search(const Position& start, const SolveLimits& limits, bool denseOnly)
        : limits_(limits), game_(limits.knownAnswers), rules_(game_.Rules())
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
        // Nothing watches this board: its cells change without telling anyone
        // but the rules' own recorder.
        game_.State().BoardLoading = true;
    }

    SolveOutcome Run();
    // The board held more occupied cells than the sparse form has room for:
    // the search must be run again in the dense form.
    bool overflowed = false;

private:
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
        std::uint64_t h = 0x243F6A8885A308D3ull;
        for (std::size_t i = 0; i < count; ++i) {
            h ^= words[i];
            h *= 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        return h;
    }
    const std::uint64_t* StateWords(std::uint32_t state) const { return &arena_[state * storedWords_]; }
    // The working form (a nibble for every changeable cell) to the stored
    // form and back. False when the sparse form has no room left.
    bool EncodeInto(const std::vector<std::uint64_t>& dense, std::uint64_t* stored) const;
    bool Encode(const std::vector<std::uint64_t>& dense, std::vector<std::uint64_t>& stored) const
    {
        return EncodeInto(dense, stored.data());
    }
    void Decode(const std::uint64_t* stored, std::vector<std::uint64_t>& dense) const;

    // Brings the board to the given state, changing only the cells that
    // differ from the state it holds now.
    void LoadState(std::uint32_t state);
    void PutSlot(std::size_t slot, std::uint64_t nibble);
    // Looks a stored state up by its hash; adds it when new. False when the
    // limit is reached.
    bool Insert(std::uint32_t parent, std::uint8_t move, const std::uint64_t* stored, std::uint64_t hash);
    std::uint32_t StateCount() const { return static_cast<std::uint32_t>(parents_.size()); }
    void Grow();
    std::string PathTo(std::uint32_t state) const;
    std::uint64_t Bytes() const
    {
        return arena_.capacity() * sizeof(std::uint64_t) + parents_.capacity() * sizeof(std::uint32_t) +
               moves_.capacity() + table_.capacity() * sizeof(std::uint64_t);
    }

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
    bool sparse_ = false;
    std::size_t sparseEntries_ = 0;
    std::size_t storedWords_ = 0;
    // The new states of one expansion, stored form. They are all made before
    // any is looked up, so that the table's memory is fetched for all of
    // them at once.
    std::vector<std::uint64_t> children_;

    LargeTable<std::uint64_t> arena_;
    LargeTable<std::uint32_t> parents_;
    LargeTable<std::uint8_t> moves_;
    // High half: the upper bits of the state's hash, so that most probes
    // never read the arena; low half: state + 1, 0 for an empty slot.
    LargeTable<std::uint64_t> table_;
};

void Search::PutSlot(std::size_t slot, std::uint64_t nibble)
{
    if (slot == situationSlot_)
        rules_.PlaceSituation((nibble & 1u) != 0, (nibble & 2u) == 0);
    else
        rules_.PlaceCell(cells_[slot] + 1, NibbleCodes[nibble], NibbleFrozen[nibble]);
}

bool Search::EncodeInto(const std::vector<std::uint64_t>& dense, std::uint64_t* stored) const
{
    if (!sparse_) {
        std::copy(dense.begin(), dense.end(), stored);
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

void Search::LoadState(std::uint32_t state)
{
    const std::uint64_t* target = StateWords(state);
    if (sparse_) {
        Decode(target, target_);
        target = target_.data();
    }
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

void Search::Grow()
{
    const std::size_t capacity = table_.empty() ? 1u << 16 : table_.size() * 2;
    table_.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::uint32_t state = 0; state < StateCount(); ++state) {
        const std::uint64_t hash = Hash(StateWords(state), storedWords_);
        std::size_t at = hash & mask;
        while (table_[at] != 0)
            at = (at + 1) & mask;
        table_[at] = (hash & 0xFFFFFFFF00000000ull) | (state + 1u);
    }
}

bool Search::Insert(std::uint32_t parent, std::uint8_t move, const std::uint64_t* stored, std::uint64_t hash)
{
    const std::uint64_t tag = hash & 0xFFFFFFFF00000000ull;
    const std::size_t mask = table_.size() - 1;
    std::size_t at = hash & mask;
    while (table_[at] != 0) {
        const std::uint64_t slot = table_[at];
        if ((slot & 0xFFFFFFFF00000000ull) == tag &&
            std::memcmp(StateWords(static_cast<std::uint32_t>(slot) - 1), stored, storedWords_ * 8) == 0)
            return true;
        at = (at + 1) & mask;
    }
    if (StateCount() >= limits_.maxStates)
        return false;
    table_[at] = tag | (StateCount() + 1u);
    arena_.insert(arena_.end(), stored, stored + storedWords_);
    parents_.push_back(parent);
    moves_.push_back(move);
    if (StateCount() * 2u > table_.size())
        Grow();
    return true;
}

std::string Search::PathTo(std::uint32_t state) const
{
    std::string keys;
    while (state != 0) {
        keys += MoveLetters[moves_[state]];
        state = parents_[state];
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

SolveOutcome Search::Run()
{
    const auto began = std::chrono::steady_clock::now();
    SolveOutcome outcome;
    const auto finish = [&](SolveResult result) {
        outcome.result = result;
        outcome.states = StateCount();
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        outcome.bytes = Bytes();
        return outcome;
    };

    if (rules_.Status() == LevelStatus::Completed)
        return finish(SolveResult::Solved);
    if (rules_.Status() != LevelStatus::Playing)
        return finish(SolveResult::Unsolvable);

    Grow();
    if (!Encode(loaded_, children_)) {
        overflowed = true;
        return finish(SolveResult::GaveUp);
    }
    if (!Insert(0, 0, children_.data(), Hash(children_.data(), storedWords_)))
        return finish(SolveResult::GaveUp); // no room even for the start

    for (std::uint32_t state = 0; state < StateCount(); ++state) {
        if ((state & 255) == 0) {
            if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed))
                return finish(SolveResult::Cancelled);
            if (limits_.progress)
                limits_.progress->store(StateCount(), std::memory_order_relaxed);
            if (limits_.seconds > 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > limits_.seconds)
                return finish(SolveResult::GaveUp);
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
                return finish(SolveResult::Solved);
            }
            const bool changed = !rules_.LeanChanges().empty() || Situation() != situation;
            if (status == LevelStatus::Playing && changed) {
                // Lost positions are dead ends and are not kept.
                std::copy(loaded_.begin(), loaded_.end(), scratch_.begin());
                for (const Game::LeanChange& change : rules_.LeanChanges()) {
                    const int index = change.position - 1;
                    const int slot = slotOf_[static_cast<std::size_t>(change.position)];
                    if (slot < 0)
                        continue; // walls and shafts never change
                    SetNibble(scratch_, static_cast<std::size_t>(slot), NibbleOf(game_.CodeAt(index), game_.FrozenAt(index)));
                }
                SetNibble(scratch_, situationSlot_, Situation());
                std::uint64_t* child = &children_[static_cast<std::size_t>(childCount) * storedWords_];
                if (!EncodeInto(scratch_, child)) {
                    overflowed = true;
                    return finish(SolveResult::GaveUp);
                }
                const std::uint64_t hash = Hash(child, storedWords_);
                __builtin_prefetch(&table_[hash & (table_.size() - 1)]);
                childMoves[static_cast<std::size_t>(childCount)] = static_cast<std::uint8_t>(move);
                childHashes[static_cast<std::size_t>(childCount)] = hash;
                ++childCount;
            }
            // Back to the state being expanded.
            rules_.Restore(before);
        }
        for (int k = 0; k < childCount; ++k)
            if (!Insert(state, childMoves[static_cast<std::size_t>(k)],
                        &children_[static_cast<std::size_t>(k) * storedWords_], childHashes[static_cast<std::size_t>(k)]))
                return finish(SolveResult::GaveUp);
    }
    return finish(SolveResult::Unsolvable);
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

SolveOutcome Searched(const Position& start, const SolveLimits& limits)
{
    {
        Search search(start, limits, false);
        SolveOutcome outcome = search.Run();
        if (!search.overflowed)
            return outcome;
    }
    Search dense(start, limits, true);
    return dense.Run();
}

} // namespace

SolveOutcome Solve(const Position& start, const SolveLimits& limits)
{
    SolveOutcome outcome = Searched(start, limits);
    if (outcome.result == SolveResult::Solved)
        outcome.moves = CountedMoves(start, outcome.keys, limits.knownAnswers);
    return outcome;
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

} // namespace kelvory
