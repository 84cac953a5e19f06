#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

/// One weighted row of a probability table.
template <typename T>
struct BaseProbability {
    float Probability = 0;  ///< The row's weight; a percent by convention.
    T ProbabilityTarget{};
    bool IsNumberLimited = false;
    int NumberLimit = 0;  ///< Occurrences of the target among those already used that exclude the row.
    bool LuckBuff = false;
    bool LuckDebuff = false;  ///< Ignored when LuckBuff is set too.

    static void Describe(Type<BaseProbability>& type) {
        type.Field("Probability", &BaseProbability::Probability, {.min = 0, .max = 100})
            .Field("ProbabilityTarget", &BaseProbability::ProbabilityTarget)
            .Field("IsNumberLimited", &BaseProbability::IsNumberLimited)
            .Field("NumberLimit", &BaseProbability::NumberLimit, {.min = 0})
            .Field("LuckBuff", &BaseProbability::LuckBuff)
            .Field("LuckDebuff", &BaseProbability::LuckDebuff);
    }
};

namespace ProbabilityDetail {
// Numbers compare by value; templates (and, later, definitions) by identity. An absent target equals
// an absent target.
template <typename T>
bool SameTarget(const T& a, const T& b) {
    return a == b;
}
template <typename T>
bool SameTarget(const Template<T>& a, const Template<T>& b) {
    return a.asset == b.asset;
}
}  // namespace ProbabilityDetail

/// A weighted table that draws one target at random; luck shifts the weights of marked rows.
template <typename T>
class BaseProbabilities : public Asset {
public:
    std::vector<BaseProbability<T>> ProbabilitiesList;
    bool dontClampProbabilities = false;  ///< In the editor, leaves the weights as written.
    float percentBuffOnMaxLuck = 0;       ///< Relative weight gain of a buffed row at luck 1.
    float percentDebuffOnMaxLuck = 0;     ///< Relative weight loss of a debuffed row at luck 1.

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Field("ProbabilitiesList", &BaseProbabilities::ProbabilitiesList)
            .Field("dontClampProbabilities", &BaseProbabilities::dontClampProbabilities)
            .Field("percentBuffOnMaxLuck", &BaseProbabilities::percentBuffOnMaxLuck)
            .Field("percentDebuffOnMaxLuck", &BaseProbabilities::percentDebuffOnMaxLuck)
            .Operation("ClampSumOfProbabilities", &BaseProbabilities::ClampSumOfProbabilities)
            .Validate(&BaseProbabilities::ClampUnlessTold);
    }

    /// Draws one target. With `alreadyUsed`, a number-limited row whose target occurs there NumberLimit
    /// times or more is left out. Luck is a fraction (0.25 for 25 %). A draw that matches no row logs a
    /// warning and gives the first row's target, or an absent one for a table without rows.
    T GetRandom(const std::vector<T>* alreadyUsed = nullptr, bool useLuck = false, float luck = 0) const {
        // The one draw comes first, whatever the rows.
        const float chance = Random::Value();
        const float buffMultiplier = 1 + percentBuffOnMaxLuck * luck;
        const float deBuffMultiplier = 1 - percentDebuffOnMaxLuck * luck;
        const auto weightOf = [&](const BaseProbability<T>& row) {
            return useLuck ? LuckBasedProbabilityOf(row, buffMultiplier, deBuffMultiplier) : row.Probability;
        };
        // Two passes over the rows, the sum first, so that a draw lists nothing.
        double sum = 0;
        for (const auto& row : ProbabilitiesList)
            if (IsCandidate(row, alreadyUsed)) sum += weightOf(row);
        const auto total = static_cast<float>(sum);
        float runningSum = 0;
        for (const auto& row : ProbabilitiesList) {
            if (!IsCandidate(row, alreadyUsed)) continue;
            runningSum += weightOf(row);
            if (chance <= runningSum / total) return row.ProbabilityTarget;
        }
        Log::Warning("{}: Chance out of range!", AssetPath());
        return ProbabilitiesList.empty() ? T{} : ProbabilitiesList.front().ProbabilityTarget;
    }

    /// In the editor, scales the weights down so that they sum to 100 when they sum to more.
    void ClampSumOfProbabilities() {
        if (!Application::InEditor()) return;
        float sum = 0;
        for (const auto& row : ProbabilitiesList) sum += row.Probability;
        if (!(sum > 100.00001f)) return;
        for (auto& row : ProbabilitiesList) row.Probability = row.Probability * 100 / sum;
    }

private:
    static bool IsCandidate(const BaseProbability<T>& row, const std::vector<T>* alreadyUsed) {
        return !alreadyUsed || !row.IsNumberLimited || TimesUsed(*alreadyUsed, row) < row.NumberLimit;
    }

    static int TimesUsed(const std::vector<T>& alreadyUsed, const BaseProbability<T>& row) {
        return static_cast<int>(std::count_if(alreadyUsed.begin(), alreadyUsed.end(), [&](const T& used) {
            return ProbabilityDetail::SameTarget(used, row.ProbabilityTarget);
        }));
    }

    static float LuckBasedProbabilityOf(const BaseProbability<T>& baseProbability, float buffMultiplier,
                                        float deBuffMultiplier) {
        if (baseProbability.LuckBuff) return baseProbability.Probability * buffMultiplier;
        if (baseProbability.LuckDebuff) return baseProbability.Probability * deBuffMultiplier;
        return baseProbability.Probability;
    }

    void ClampUnlessTold() {
        if (!dontClampProbabilities) ClampSumOfProbabilities();
    }
};

/// A table of whole numbers: how many to spawn.
class NumberProbabilities : public BaseProbabilities<int> {};

/// A table of scene object templates: what to spawn.
class GameObjectsProbabilities : public BaseProbabilities<Template<SceneObject>> {};
