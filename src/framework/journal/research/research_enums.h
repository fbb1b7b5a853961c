#pragma once

namespace QarnFramework {

enum class ResearchTreeStateCheck : int { Known, Unknown, Complete };

enum class ResearchSelection : int { All, ResearchType, ResearchTree, ResearchItem };

/// `Researched` can be researched again; `Complete` cannot.
enum class ResearchItemState : int { Unresearched, InResearch, Researched, Complete };

/// What advances a research. With `None` it finishes at once.
enum class ResearchItemDuration : int { None, Manual, Time };

enum class ResearchDisplayType : int { Researchable, LimitFail, CostsFail, RequirementsFail, InResearch, Complete };

}  // namespace QarnFramework
