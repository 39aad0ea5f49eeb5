#pragma once
// What the money and diamond piles share: how many models an amount makes, making them, and
// handing models back to the pile's creator.
#include "core/components/BaseCreator.h"
#include "core/components/TweenMatrix.h"

namespace GameLogic::PileModels {

// max(1, whole part of min(amount / perModel, freeCells)): at least one model, even below one
// model's worth or on a full stack.
int ModelCount(double amount, double perModel, int freeCells);

// Back to the creator when it is still there, else destroyed.
Utility::VisualMatrix::ObjectCallback DespawnTo(BaseCreator* creator);

// Makes `count` models at `position` and adds them: with isPlayTween as one batch jump, else
// placed at once until `count` are made or the stack is full (one is always made). Returns how
// many were made.
int AddModels(Utility::TweenMatrix& pile, BaseCreator* creator, int count, const Vector3& position, bool isPlayTween);

// Lands every jump, takes every model out and hands it to the creator.
void TakeBackAll(Utility::TweenMatrix& pile, BaseCreator* creator);

} // namespace GameLogic::PileModels
