// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/WalkPath.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "solver/HintStep.h"
#include "solver/SearchGame.h"

namespace kelvory {

namespace {

constexpr char WalkKeys[] = {'e', 'w', 'n', 's'};

CellPosition CellOf(int index)
{
    return {index / BoardColumns + 1, index % BoardColumns + 1};
}

int IndexOf(int row, int column)
{
    return (row - 1) * BoardColumns + column - 1;
}

} // namespace

WalkMap::WalkMap(const Position& from) : from_(from)
{
    unsafe_.fill(WalkBlock::NoWay);
    const auto found = std::find(from_.codes.begin(), from_.codes.end(), CodeTechnician);
    if (found == from_.codes.end())
        return;
    start_ = static_cast<int>(found - from_.codes.begin());
    // Carrying in the top row cannot be: there is no cell for the item.
    if (from_.carrying && start_ < BoardColumns)
        return;
    Search();
}

void WalkMap::Search()
{
    SearchGame game;
    game.Load(from_);
    Game& rules = game.Rules();
    const GameState& gs = game.State();
    if (rules.Status() != LevelStatus::Playing)
        return;

    // The board without him and what he carries: what every safe move
    // leaves as it was.
    const bool carrying = from_.carrying;
    std::array<char, BoardCells> base = from_.codes;
    const char carried = carrying ? base[static_cast<std::size_t>(start_ - BoardColumns)] : CodeOpenSpace;
    base[static_cast<std::size_t>(start_)] = CodeOpenSpace;
    if (carrying)
        base[static_cast<std::size_t>(start_ - BoardColumns)] = CodeOpenSpace;
    const auto expected = [&](int index, int at) {
        if (index == at)
            return CodeTechnician;
        if (carrying && index == at - BoardColumns)
            return carried;
        return base[static_cast<std::size_t>(index)];
    };
    // Moves him (and what he carries) to a cell of a state found safe.
    int current = start_;
    const auto place = [&](int at, bool east) {
        if (at != current) {
            const auto restore = [&](int index) {
                rules.PlaceCell(index + 1, base[static_cast<std::size_t>(index)],
                                from_.frozen[static_cast<std::size_t>(index)]);
            };
            restore(current);
            if (carrying)
                restore(current - BoardColumns);
            rules.PlaceCell(at + 1, CodeTechnician, false);
            if (carrying)
                rules.PlaceCell(at - BoardColumns + 1, carried, false);
            current = at;
        }
        rules.PlaceSituation(carrying, east);
    };
    // What a changed cell tells of the move: a gate opened, a false floor
    // broken, the mouse moved, or something else set going.
    const auto classify = [&](int index) {
        const char was = base[static_cast<std::size_t>(index)];
        if (was == CodePasswordGate)
            return WalkBlock::Gate;
        if (was == 'n')
            return WalkBlock::FalseFloor;
        if (was == 'm' || game.CodeAt(index) == 'm')
            return WalkBlock::Mouse;
        return WalkBlock::Disturbs;
    };
    // What a move changed beyond him and his item; the worst is the one
    // told (the enum lists them mildest last).
    const auto judge = [&](int at) {
        WalkBlock why = WalkBlock::None;
        const auto worse = [&](WalkBlock found) {
            if (why == WalkBlock::None || found < why)
                why = found;
        };
        const auto look = [&](int index) {
            const bool ownCell = index == at || (carrying && index == at - BoardColumns);
            const bool frozen = !ownCell && from_.frozen[static_cast<std::size_t>(index)];
            if (game.CodeAt(index) != expected(index, at) || game.FrozenAt(index) != frozen)
                worse(classify(index));
        };
        for (const Game::LeanChange& change : rules.LeanChanges())
            look(change.position - 1);
        // He or his item took the place of something.
        if (base[static_cast<std::size_t>(at)] != CodeOpenSpace)
            worse(classify(at));
        if (carrying && (at < BoardColumns || base[static_cast<std::size_t>(at - BoardColumns)] != CodeOpenSpace))
            worse(at < BoardColumns ? WalkBlock::Disturbs : classify(at - BoardColumns));
        if (rules.Status() != LevelStatus::Playing || gs.Carrying != carrying)
            worse(WalkBlock::Disturbs);
        return why;
    };

    // First every state a safe way reaches. Then, for the message only, the
    // ways on from the first unsafe move, as if it had changed nothing: the
    // cells they reach tell the reason of that move.
    steps_.Begin(StateOf(start_, from_.facingEast));
    std::deque<std::pair<int, WalkBlock>> unsafe;
    std::array<bool, BoardCells * 2> seenUnsafe{};
    const auto note = [&](int next, WalkBlock why) {
        const int at = next / 2;
        // Carried into the top row, the item would have no cell.
        if (seenUnsafe[static_cast<std::size_t>(next)] || Reached(at) || (carrying && at < BoardColumns))
            return;
        seenUnsafe[static_cast<std::size_t>(next)] = true;
        if (unsafe_[static_cast<std::size_t>(at)] == WalkBlock::NoWay)
            unsafe_[static_cast<std::size_t>(at)] = why;
        unsafe.emplace_back(next, why);
    };
    // A state's keys: a safe way's, from its step, or the ways on from an
    // unsafe move's.
    const auto expand = [&](int state, std::size_t step, WalkBlock inherited) {
        place(state / 2, state % 2 == 1);
        const Game::TurnSnapshot before = rules.Snapshot();
        for (const char key : WalkKeys) {
            game.Press(key);
            if (gs.PlayerRow > 0) {
                const int at = IndexOf(gs.PlayerRow, gs.PlayerCol);
                const WalkBlock why = judge(at);
                const int next = StateOf(at, gs.Facing != "w");
                if (inherited != WalkBlock::None)
                    note(next, inherited);
                else if (why != WalkBlock::None)
                    note(next, why);
                else
                    steps_.Reach(step, next, key);
            }
            rules.Restore(before);
        }
    };
    for (std::size_t step = 0; step < steps_.Count(); ++step)
        expand(steps_[step].place, step, WalkBlock::None);
    // A cell reached safely after all is no longer told as unsafe.
    for (int index = 0; index < BoardCells; ++index)
        if (Reached(index))
            unsafe_[static_cast<std::size_t>(index)] = WalkBlock::NoWay;
    while (!unsafe.empty()) {
        const auto [state, why] = unsafe.front();
        unsafe.pop_front();
        expand(state, 0, why);
    }
}

bool WalkMap::Reached(int index) const
{
    return steps_.StepAt(StateOf(index, false)) || steps_.StepAt(StateOf(index, true));
}

WalkPlan WalkMap::PickUpOrDrop(int row, int column) const
{
    const CellPosition self = CellOf(start_);
    if (std::abs(column - self.column) != 1 || (row != self.row && row != self.row - 1))
        return {};
    const bool east = column > self.column;
    std::string keys;
    if (east != from_.facingEast)
        keys += east ? 'e' : 'w';
    keys += 'x';
    // The cell the pick-up key acts on must be the one clicked...
    const std::optional<HintStep> step = NextHintStep(from_, keys);
    if (!step || step->row != row || step->column != column || step->keysBefore + 1 != keys.size())
        return {};
    // ...and the key must do something there.
    SearchGame game;
    game.Load(from_);
    for (std::size_t k = 0; k + 1 < keys.size(); ++k)
        game.Press(keys[k]);
    const bool carrying = game.State().Carrying;
    const Position before = CapturePosition(game.State(), game.Rules().Window());
    game.Press('x');
    if (game.State().Carrying != carrying)
        return {WalkBlock::None, keys, {{row, column}}};
    // A mouse that is not cornered runs off instead of being lifted.
    if (CapturePosition(game.State(), game.Rules().Window()) != before)
        return {WalkBlock::Mouse, {}, {}};
    return {};
}

WalkPlan WalkMap::To(int row, int column) const
{
    WalkPlan plan;
    if (start_ < 0) {
        plan.block = WalkBlock::NoTechnician;
        return plan;
    }
    if (row < 1 || row > BoardRows || column < 1 || column > BoardColumns)
        return plan;
    WalkPlan action = PickUpOrDrop(row, column);
    if (action.block != WalkBlock::NoWay)
        return action;

    const int index = IndexOf(row, column);
    // The fewer keys of the two ways he may face on arrival.
    std::optional<std::size_t> best;
    for (const bool east : {false, true}) {
        const std::optional<std::size_t> step = steps_.StepAt(StateOf(index, east));
        if (step && (!best || steps_[*step].keys < steps_[*best].keys))
            best = step;
    }
    if (!best) {
        // A gate is told as a gate, not as a cell that is not open.
        plan.block = unsafe_[static_cast<std::size_t>(index)];
        if (plan.block == WalkBlock::NoWay && from_.codes[static_cast<std::size_t>(index)] != CodeOpenSpace)
            plan.block = WalkBlock::NotOpen;
        return plan;
    }
    plan.block = WalkBlock::None;
    plan.keys = steps_.KeysTo(*best);
    for (std::size_t s = *best; s != 0; s = steps_[s].parent) {
        // A turn on the spot passes through no new cell.
        const CellPosition cell = CellOf(steps_[s].place / 2);
        if (steps_[s].place / 2 != start_ && (plan.cells.empty() || !(plan.cells.back() == cell)))
            plan.cells.push_back(cell);
    }
    std::reverse(plan.cells.begin(), plan.cells.end());
    return plan;
}

} // namespace kelvory
