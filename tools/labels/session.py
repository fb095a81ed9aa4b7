#!/usr/bin/env python3
"""A scripted ten minutes of play for the headless runner.

Taps, purchases in every shop, orders, karma, emeralds and videos, with every
label and every saved key printed each 5 seconds of play. Two builds fed this
session must print the same bytes unless a text or a rule was meant to change
(scripts/compare-labels).
"""
import random

r = random.Random(7)
ops = (["UpgradeClick.ButtonPress"] + [f"UpgradeCPS{i}.ButtonPress1" for i in range(1, 9)]
       + [f"Button{i}.ButtonPress1" for i in range(1, 10)]
       + [f"Ham{i}.PressBut" for i in range(1, 9)]
       + ["WAIST.ButtonClick", "BASE.ButtonClick", "HORN.ButtonClick", "HEEL.ButtonClick",
          "BadKarma.HalfButton", "BadKarma.AllButton", "BadKarma.UpButton",
          "BadKarma.DownButton", "BadKarma.Sacrifice", "BuyAPScript.SetMoneyUP",
          "BuyAPScript.SetMoneyDOWN", "BuyAPScript.Set1", "DnUpg1.ButtonPress",
          "DnUpg2.ButtonPress", "DnUpgKarma.ClickOnButton1", "DnUpgTimeWarps.ClickOnButton1",
          "DnUpgTimeWarps.ReverseAnim", "OfflineScript.ShowRewardedVideo",
          "OfflineScript.ShowRewardedVideo2", "ShopMenu.OpenMenu", "ShopPanel.NextPage",
          "KarmaPanel.Open", "HamPanel.Open", "HamPanel.NextPage", "EmeraldPanel.Open",
          "UI.Back", "LevelsMenu.OpenOrders", "LevelsSwordGenerator.PressOnOrder",
          "LevelsSwordGenerator.PressAccept", "LevelsSwordGenerator.PressDone",
          "LevelsMenu.CloseOrders", "Helpers.Helper_BadKarma", "Helpers.BackButton",
          "TrophyPanel.Open", "TrophyPanel.Close", "ButtonClicker.GiveMEMONEY"])

print("pref FirstStart False")
print("pref CurrentMoney 5000")
print("pref TotalEmeralds 40")
print("pref CurKarma 300")
print("restart")
for rnd in range(120):
    for _ in range(r.randrange(0, 12)):
        print("press Anvil")
        print("step 0.0166667 %d" % r.randrange(1, 8))
    for _ in range(r.randrange(1, 4)):
        print("call " + r.choice(ops))
        print("step 0.0166667 %d" % r.randrange(1, 30))
    if rnd % 20 == 19:  # richer and richer: the big-number texts change form
        print("pref CurrentMoney %d" % (10 ** (rnd // 10 + 4)))
        print("restart")
    print("step 0.0166667 240")
    print("labels")
    print("state")
print("quit")
