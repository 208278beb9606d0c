#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

class SummaryView;

/// Counts the day's totals and, once the last guest is served, charges the tax and shows them.
class SummaryManager {
public:
    struct Summary {
        int customerCount = 0;
        int sellFoodCount = 0;
        float totalSpending = 0;
        float totalRevenue = 0;
    };

    /// The index of the first day that pays tax.
    static constexpr int TAX_DAY = 2;
    static constexpr const char* VIEW_PATH = "Summary/SummaryCanvas";

    static Event<>& OnOpenEvent();
    static Event<>& OnConfirmEvent();

    static void Init();
    static void Load();
    /// Adds to one of the day's totals and saves it.
    static void Trigger(SummaryDataType type, float amount);
    /// Shows the summary if the day's business is over.
    static void Open();
    static bool CheckCloseBusiness();
    static void OnConfirm();

    static bool IsOpen();
    static const Summary& Totals();
    static SummaryView* View();

private:
    static void CreateView();
    static void PayTax();
    static void Reset();
    static void OnClose();
};
