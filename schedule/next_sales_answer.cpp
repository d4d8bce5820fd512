// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/next_sales_answer.h"

#include <cstddef>
#include <vector>

#include "schedule/availability_report.h"
#include "schedule/day_rule.h"
#include "schedule/days_in_russian.h"
#include "schedule/sale_days.h"

namespace velbrask {
namespace {

// Builds one Russian sentence from the list that sale_days_from returns for today. The first entry
// decides the form: if it already marks daily sale, a single clause answers; otherwise it opens
// the sentence and the loop joins the others on, with date_and_distance wording each date that has
// a distance.
std::string date_and_distance(const SaleDay& sale) {
    return date_text(sale.date) + ", через " + days_in_russian(sale.days_away);
}

}  // namespace

std::string next_sales_answer(DateSerial today) {
    const std::vector<SaleDay> sales = sale_days_from(today, sales_answered);
    std::string text = "На " + date_text(today) + ": ";
    // sales_answered is not zero, so the list holds at least one entry and front() is valid.
    const SaleDay& next = sales.front();
    if (next.every_day) {
        if (next.days_away == 0) {
            return text + "суб-модем продаётся в этот день, как и каждый день начиная с " +
                   date_text(date_serial_of(last_day)) + ".";
        }
        return text + "начиная с " + date_and_distance(next) + ", суб-модем продаётся каждый день.";
    }
    text += next.days_away == 0 ? "суб-модем продаётся в этот же день"
                                : "ближайшая продажа суб-модема — " + date_and_distance(next);
    for (std::size_t at = 1; at < sales.size(); ++at) {
        const SaleDay& sale = sales[at];
        // A semicolon sets the opening clause apart from what follows it; the third entry is
        // joined to the second by a comma.
        const bool second = at == 1;
        if (sale.every_day) {
            text += second ? "; а" : ", а";
            text += " начиная с " + date_and_distance(sale) + ", он продаётся каждый день";
        } else {
            text += second ? "; затем " : ", и ";
            text += date_and_distance(sale);
        }
    }
    return text + ".";
}

}  // namespace velbrask
