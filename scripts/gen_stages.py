#!/usr/bin/env python3
"""Builds the stage table Resources/Excel/Color_Data_New.json: one row per level.

Usage, from the repository root (python3, standard library only):
    python3 scripts/gen_stages.py            rewrite Resources/Excel/Color_Data_New.json
    python3 scripts/gen_stages.py --check    exit 1 when the committed table differs from a fresh build
    python3 scripts/gen_stages.py --report   also print every level's fit and a summary
A run takes about half a minute. The output is deterministic; commit it together with any change to
this script.

How a level is made
    Every row index has a colour name (the list below, the same one the game shows). The name's look is
    an sRGB value in NAME_RGB. The script searches two (or three) bases from PALETTE and small whole
    ratios whose linear mix, sum(colour * ratio) / sum(ratio) per channel, is closest to that look in
    CIEDE2000. The mix, not the named value, becomes the level's target, because the game computes the
    target from the bases and ratios. The background is a light pastel of the target's hue that stands
    clearly apart from it.

Why the ratios are small and when a level is clearable
    The glass overflows at about 275 drops (large glass) or 180 (small glass) and its fill lines ask for
    roughly 35-85 % of that, so a level is judged on 63 to 234 drops. A check clears when every channel
    of the mix is within 0.25 of the target. With two bases the channel error is the share error times
    the bases' channel difference (at most 1), so any pour whose share is within 0.25 / difference of
    the target share clears: at worst a share within 0.25, about 15 drops either way at the lowest line.
    - The same tolerance makes a colour with a share of 1/4 or less irrelevant: pouring only the other
      base lands within 0.25. 1:3, 1:4 and similar ratios would let a level be cleared with one button,
      so every candidate must miss when either poured colour is left out (by MIX_NEEDED, a little more
      than the tolerance); in practice every poured share is 2/7 or more. The price: names at the
      very edge of the colour range (pure white, the most saturated yellows and reds) can only be
      approached, because a base close enough to match them would clear the level on its own.
    - Larger sums buy no precision the judgment could see (5:6 and 1:1 clear with nearly the same
      pours) and make the smallest portion harder to pour, so ratio sums are at most 3 in groups 0-1,
      5 up to group 9, 8 up to group 24 and 10 after that (three-colour rows 7, 7, 8 and 10).
    - On third-colour rows the player does not meter the third colour: it is pre-filled or arrives
      from the pipe in bursts of about 14 drops every 12.5 s. Its share is kept at 1/5 or less, so
      whatever arrives, from none to twice its share, moves the mix by at most 0.2 per channel and the
      two buttons can still bring it within the tolerance.

Modes and structure
    Rows come in groups of six; the row with index mod 6 = 5 is the bonus level and stays a plain
    two-colour row with an easy ratio. The first two groups are plain. "-" (third colour in the glass)
    starts in group 2, "x" (third colour from the pipe) in group 4, both becoming more frequent later;
    "ob" (collection) rows use the collection pictures 1 ... COLLECTION_COUNT, one each, every fourth
    group from group 3. After the 342 named rows one more group (342-347) ships with the fallback name,
    so a player whose saved progress maps past row 341 still finds rows to play.
"""

import argparse
import colorsys
import heapq
import json
import math
import os
import sys

OUTPUT = os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Excel", "Color_Data_New.json"))

SHEET_NAME = "Color_Data_New"
WORKSHEET_NAME = "Color_Data_New"

# The names the game shows, by level index; the same list as the game's colour name list.
NAMES = [
    "泡泡糖", "海洋", "苹果绿", "饼干", "苹果", "珍珠浅绿", "黄金", "雪茄", "冰淇淋", "朱砂",  # 0-9
    "天蓝", "萌芽绿", "橙色", "玫瑰金", "甜瓜", "虾粉", "深薰衣草", "芥末绿", "鲜粉", "雪青",  # 10-19
    "蜂蜜黄", "茶", "深鲑鱼红", "绣球蓝", "薰衣草蓝", "浅葱", "翠绿", "品红", "明黄", "淡紫",  # 20-29
    "绿黄", "椰子棕", "鲑鱼粉", "鱼蓝", "紫藤", "草绿", "奶茶", "坦格洛", "喷雾绿", "浅棕",  # 30-39
    "南瓜", "波斯蓝", "牡丹", "香槟", "深褐", "中黄", "葡萄", "印度绿", "烫金", "波斯粉",  # 40-49
    "西兰花", "青蓝", "祖母绿", "橘色", "格鲁洛", "绿茶", "深紫", "汉蓝", "沙米黄", "深红",  # 50-59
    "橄榄石", "天蓝", "李子", "蓝灰", "石板灰", "风滚草", "柠檬橙", "海蓝", "暗粉", "马提尼",  # 60-69
    "安卓绿", "火焰", "蓝紫", "桃子", "紫罗兰蓝", "硫黄", "苔藓绿", "海军蓝", "秋黄", "蓝绿",  # 70-79
    "浅茶", "紫水晶", "绿茶", "霓虹紫", "海天蓝", "浅灰绿", "香蕉黄", "火砖", "铬绿", "蓝灰",  # 80-89
    "蓝风铃", "松石绿", "开心果", "肉色", "风铃草", "小麦", "藕红", "桃花", "罗宾蛋", "薰衣草",  # 90-99
    "生菜", "中黄", "浅棕", "天竺葵红", "橡皮鸭", "黄绿", "淡蓝", "熔岩", "紫红", "啤酒",  # 100-109
    "青绿", "焦橙", "淡紫", "夕阳红", "淡蓝", "韩紫", "茶绿", "海棠", "夏威夷蓝", "火砖",  # 110-119
    "螳螂绿", "唇色", "梨青", "淡褐", "深红", "浅天蓝", "珍珠紫", "浮青", "亮紫", "软黄绿",  # 120-129
    "浅鲑鱼", "橄榄", "蓝紫", "尼罗河绿", "黎明粉", "富士山", "桔棕", "海绿", "胭脂粉", "草编黄",  # 130-139
    "中岩蓝", "曼哈顿", "水绿", "瓶绿", "水龙卷", "拿铁", "火焰", "玫瑰金", "樱花", "金黄",  # 140-149
    "紫红", "翠绿", "橘色", "风铃草", "卡罗莱纳蓝", "珍珠粉", "朱红", "深松石绿", "葡萄酒", "切达黄",  # 150-159
    "铬绿", "冰霜粉", "软灰绿", "薰衣草", "邦迪蓝", "咖啡", "布干维尔亚", "洋绿", "小猪粉", "浅红",  # 160-169
    "浅绿", "新加坡橙", "粘土黄", "天然蓝", "橙红", "黄玉", "饭团", "萌芽绿", "海棠", "南瓜",  # 170-179
    "深蓝", "西兰", "金橄榄", "豆沙", "柠檬黄", "丁香", "维加斯金", "紫蓝", "面包", "豌豆绿",  # 180-189
    "藏紫", "蓝灰", "浅栗", "可乐", "暗绿", "墨蓝", "萨克森蓝", "淡黄", "虾粉", "灰紫",  # 190-199
    "天蓝", "草莓", "天蓝", "丛林绿", "金菊", "深松石绿", "暗绿", "珠光", "石板灰", "塔夫茨蓝",  # 200-209
    "春绿", "兰花", "海蓝", "茄子", "鼠尾草绿", "浅红", "金棕", "明黄", "亮紫", "黄绿",  # 210-219
    "凯莉绿", "月光石蓝", "松石绿", "杏仁绿", "奶油", "浅橄榄", "甜瓜", "蜷川粉", "淡海蓝", "贵族紫",  # 220-229
    "苹果", "汽水", "玫瑰灰褐", "苹果糖", "深绿", "深卡其", "汉蓝蓝", "南瓜", "中岩蓝", "牛奶巧克力",  # 230-239
    "樱花", "开心果", "海蓝", "肉粉", "地平线蓝", "纽约粉", "砂灰", "蓝绿", "葡萄", "天蓝",  # 240-249
    "朱砂", "安卓绿", "淡金", "靛蓝", "青瓷", "风铃草", "咖啡", "抹茶牛奶", "罂粟红", "幽灵白",  # 250-259
    "萨克斯灰", "李子", "浅茶", "紫藤", "深蓝", "鲜青", "樱桃红", "鱼蓝", "焦橙", "芥末",  # 260-269
    "胭脂粉", "游戏灰", "仿古铜", "灰海军蓝", "翠绿", "薄荷", "韩紫", "覆盆子", "暗祖母绿", "肉色",  # 270-279
    "铬黄", "灰蓝", "桃橙", "紫红", "尼罗河绿", "桃色", "深鲑鱼", "兰花", "深天蓝", "亨特绿",  # 280-289
    "竹绿", "深薰衣草", "夏威夷蓝", "咖啡", "薰衣草紫", "马鞍棕", "橡皮鸭", "紫藤", "美国玫瑰", "蓝绿",  # 290-299
    "黄绿", "唇色", "蓝色球", "淡玛瑙", "浅棕", "墨绿", "淡红", "鸭绿", "啤酒", "安卓绿",  # 300-309
    "土壤", "宝石蓝", "红土", "青瓷绿", "紫水晶", "曼哈顿", "海军蓝", "三叶草绿", "薰衣草玫瑰", "青金石",  # 310-319
    "冰淇淋", "深绿", "淡蓝", "浅橙", "西班牙红", "西兰花", "石板灰", "硫黄", "鲜绿", "甜美蓝",  # 320-329
    "暗紫", "碧蓝", "香蕉", "罗宾蛋蓝", "秘鲁", "淡蓝", "卡特里斯绿", "李子", "绿茶", "浅棕",  # 330-339
    "海棠", "珍珠",  # 340-341
]
FALLBACK_NAME = "样品色"
NAMED_ROWS = len(NAMES)
# The extra group after the named rows: its looks (shown under the fallback name).
EXTRA_LOOKS = ["FF9345", "5CC8E8", "9ED65A", "E86AA8", "8F7AE8", "FFD45A"]
ROW_COUNT = NAMED_ROWS + len(EXTRA_LOOKS)
GROUP = 6
BONUS_SLOT = 5
# The tutorial replaces record 0's colours with these; the background of row 0 must suit them too.
TUTORIAL_LOOKS = ["FFF700", "FF308A", "FF9345"]

COLLECTION_COUNT = 12  # collection pictures: three pages of four
FIRST_COLLECTION_GROUP = 3
COLLECTION_EVERY = 4

TOLERANCE = 0.25  # per-channel margin of the clear check at its default (25 / 100)
MIX_NEEDED = TOLERANCE + 0.02  # leaving out a poured colour must miss by this much; the extra 0.02 is slack for rounding
MAX_THIRD_SHARE = 0.2
BACKGROUND_CONTRAST = 28.0  # CIEDE2000 between the background and the colours shown on it

# What each colour name looks like, as sRGB hex. One entry per distinct name; names that repeat in the
# list share their entry.
NAME_RGB = {
    "泡泡糖": "F98CC0",  # bubble gum
    "海洋": "1E7FC2",  # ocean
    "苹果绿": "8DB600",  # apple green
    "饼干": "D9A66B",  # biscuit
    "苹果": "D8262E",  # red apple
    "珍珠浅绿": "B8E6C8",  # pearly light green
    "黄金": "F5C518",  # gold
    "雪茄": "7B4A2C",  # cigar
    "冰淇淋": "F7D6B5",  # vanilla ice cream
    "朱砂": "E34234",  # cinnabar
    "天蓝": "6EC1F0",  # sky blue
    "萌芽绿": "B5D94A",  # sprout green
    "橙色": "FF8C1A",  # orange
    "玫瑰金": "B76E79",  # rose gold
    "甜瓜": "F9AA8F",  # melon
    "虾粉": "F49487",  # shrimp pink
    "深薰衣草": "734F96",  # dark lavender
    "芥末绿": "9C9A2E",  # mustard green
    "鲜粉": "FF4F9A",  # vivid pink
    "雪青": "B19CD9",  # lilac
    "蜂蜜黄": "F0A830",  # honey
    "茶": "A8713A",  # tea
    "深鲑鱼红": "D9745A",  # dark salmon red
    "绣球蓝": "6C8FD8",  # hydrangea blue
    "薰衣草蓝": "9F9FEB",  # lavender blue
    "浅葱": "33B5BE",  # asagi, light blue-green
    "翠绿": "1FAA59",  # jade green
    "品红": "E4007F",  # magenta
    "明黄": "FFD400",  # bright yellow
    "淡紫": "C8A2E0",  # light purple
    "绿黄": "B5E61D",  # green-yellow
    "椰子棕": "965A3E",  # coconut brown
    "鲑鱼粉": "FF91A4",  # salmon pink
    "鱼蓝": "3A8FC8",  # fish blue
    "紫藤": "C9A0DC",  # wisteria
    "草绿": "6AB04C",  # grass green
    "奶茶": "C9A27E",  # milk tea
    "坦格洛": "F94D00",  # tangelo
    "喷雾绿": "78D1B8",  # spray green
    "浅棕": "B5835A",  # light brown
    "南瓜": "FF7518",  # pumpkin
    "波斯蓝": "1C39BB",  # Persian blue
    "牡丹": "E5408A",  # peony
    "香槟": "EFD9A8",  # champagne
    "深褐": "5C3A21",  # dark brown
    "中黄": "F9C80E",  # medium yellow
    "葡萄": "6F2DA8",  # grape
    "印度绿": "138808",  # India green
    "烫金": "D4A537",  # foil gold
    "波斯粉": "F77FBE",  # Persian pink
    "西兰花": "5A8F29",  # broccoli
    "青蓝": "2A8BC9",  # cyan blue
    "祖母绿": "0E8F63",  # emerald
    "橘色": "F28500",  # tangerine
    "格鲁洛": "A99A86",  # grullo
    "绿茶": "9DB86A",  # green tea
    "深紫": "4B1F77",  # deep purple
    "汉蓝": "446CCF",  # Han blue
    "沙米黄": "E5CC8F",  # sand beige
    "深红": "A3121F",  # deep red
    "橄榄石": "B4C424",  # peridot
    "李子": "8E4585",  # plum
    "蓝灰": "7391B0",  # blue grey
    "石板灰": "708090",  # slate grey
    "风滚草": "DEAA88",  # tumbleweed
    "柠檬橙": "FFB52E",  # lemon orange
    "海蓝": "1A75B0",  # sea blue
    "暗粉": "D98695",  # dusty pink
    "马提尼": "B3A29A",  # martini
    "安卓绿": "A4C639",  # Android green
    "火焰": "E25822",  # flame
    "蓝紫": "7B45E0",  # blue violet
    "桃子": "FFAD86",  # peach
    "紫罗兰蓝": "6A5FCF",  # violet blue
    "硫黄": "E8DC2C",  # sulphur
    "苔藓绿": "8A9A5B",  # moss green
    "海军蓝": "1F2F6E",  # navy
    "秋黄": "E0A030",  # autumn yellow
    "蓝绿": "0D98BA",  # blue green
    "浅茶": "C9A57A",  # light tea
    "紫水晶": "9966CC",  # amethyst
    "霓虹紫": "B026FF",  # neon purple
    "海天蓝": "4FB3E8",  # sea-and-sky blue
    "浅灰绿": "A8BFA8",  # light grey green
    "香蕉黄": "FFE135",  # banana yellow
    "火砖": "B22222",  # firebrick
    "铬绿": "3F7F3F",  # chrome green
    "蓝风铃": "8E95DC",  # bluebell
    "松石绿": "2EC4B6",  # turquoise
    "开心果": "93C572",  # pistachio
    "肉色": "F5BE98",  # flesh
    "风铃草": "8C7FD6",  # bellflower
    "小麦": "E8C995",  # wheat
    "藕红": "E8B4B8",  # lotus-root pink
    "桃花": "F59AB1",  # peach blossom
    "罗宾蛋": "5FCFCF",  # robin's egg
    "薰衣草": "B57EDC",  # lavender
    "生菜": "A0CF5C",  # lettuce
    "天竺葵红": "E5404E",  # geranium red
    "橡皮鸭": "FFD32A",  # rubber duck
    "黄绿": "9ACD32",  # yellow green
    "淡蓝": "9CCBF0",  # pale blue
    "熔岩": "CF1020",  # lava
    "紫红": "B02A7A",  # purplish red
    "啤酒": "F0A81E",  # beer
    "青绿": "1FB3A0",  # cyan green
    "焦橙": "CC5500",  # burnt orange
    "夕阳红": "F0543C",  # sunset red
    "韩紫": "5F2BE8",  # Han purple
    "茶绿": "B6D39A",  # tea green
    "海棠": "DB5A6B",  # crabapple blossom
    "夏威夷蓝": "1AAFD8",  # Hawaiian blue
    "螳螂绿": "74C365",  # mantis
    "唇色": "D25A6E",  # lip
    "梨青": "C6DB5A",  # pear green
    "淡褐": "C09A6B",  # light hazel
    "浅天蓝": "87CEFA",  # light sky blue
    "珍珠紫": "BFA7D8",  # pearl purple
    "浮青": "7FC9C3",  # pale floating cyan
    "亮紫": "A63FE0",  # bright purple
    "软黄绿": "C5D977",  # soft yellow green
    "浅鲑鱼": "FFA07A",  # light salmon
    "橄榄": "8E8B2E",  # olive
    "尼罗河绿": "9FD3A0",  # Nile green
    "黎明粉": "F3B5B8",  # dawn pink
    "富士山": "7D9BD1",  # Mount Fuji blue
    "桔棕": "C06A2B",  # orange brown
    "海绿": "2E9B63",  # sea green
    "胭脂粉": "E45A84",  # rouge pink
    "草编黄": "E6CF6E",  # straw
    "中岩蓝": "7B68EE",  # medium slate blue
    "曼哈顿": "F2B880",  # Manhattan
    "水绿": "66D1B8",  # water green
    "瓶绿": "1A7A55",  # bottle green
    "水龙卷": "8CDCEA",  # waterspout
    "拿铁": "B98F68",  # latte
    "樱花": "F7B6C8",  # cherry blossom
    "金黄": "FFBD1F",  # golden yellow
    "卡罗莱纳蓝": "56A0D3",  # Carolina blue
    "珍珠粉": "F4CAD3",  # pearl pink
    "朱红": "EF3B24",  # vermilion
    "深松石绿": "0B9E98",  # dark turquoise
    "葡萄酒": "8E1B3D",  # wine
    "切达黄": "F5A623",  # cheddar
    "冰霜粉": "F0C0D8",  # frost pink
    "软灰绿": "9FB59F",  # soft grey green
    "邦迪蓝": "0095B6",  # Bondi blue
    "咖啡": "6F4E37",  # coffee
    "布干维尔亚": "D62B8F",  # bougainvillea
    "洋绿": "3FB58A",  # ocean green
    "小猪粉": "FBCCDA",  # piggy pink
    "浅红": "F47C7C",  # light red
    "浅绿": "8EDB8E",  # light green
    "新加坡橙": "FF8A3D",  # Singapore orange
    "粘土黄": "CDA058",  # clay yellow
    "天然蓝": "5A8FCB",  # natural blue
    "橙红": "F5501E",  # orange red
    "黄玉": "FFC87C",  # topaz
    "饭团": "EEE8D8",  # rice ball
    "深蓝": "1A3A8A",  # dark blue
    "西兰": "6A9A3A",  # broccoli green
    "金橄榄": "B8A52E",  # golden olive
    "豆沙": "B57474",  # red bean paste
    "柠檬黄": "F7E93A",  # lemon yellow
    "丁香": "C8A2C8",  # lilac (clove)
    "维加斯金": "C5B358",  # Vegas gold
    "紫蓝": "5A4FCF",  # purple blue
    "面包": "D9A35F",  # bread crust
    "豌豆绿": "8EBA43",  # pea green
    "藏紫": "6E2C6E",  # Tibetan purple
    "浅栗": "B07050",  # light chestnut
    "可乐": "4E2A1C",  # cola
    "暗绿": "2F5A2F",  # dark green
    "墨蓝": "1D2E5A",  # ink blue
    "萨克森蓝": "4473A8",  # Saxony blue
    "淡黄": "F9E48C",  # pale yellow
    "灰紫": "9A86A8",  # greyish purple
    "草莓": "FC5A8D",  # strawberry
    "丛林绿": "29AB87",  # jungle green
    "金菊": "DAA520",  # goldenrod
    "珠光": "E9DFCF",  # pearlescent
    "塔夫茨蓝": "417DC1",  # Tufts blue
    "春绿": "3CD97A",  # spring green
    "兰花": "DA70D6",  # orchid
    "茄子": "614051",  # aubergine
    "鼠尾草绿": "9CAF88",  # sage
    "金棕": "A86E1E",  # golden brown
    "凯莉绿": "4CBB17",  # Kelly green
    "月光石蓝": "73A9C2",  # moonstone blue
    "杏仁绿": "ABCFA0",  # almond green
    "奶油": "F6E3AE",  # cream
    "浅橄榄": "B8B45A",  # light olive
    "蜷川粉": "F2307F",  # Ninagawa pink
    "淡海蓝": "6FB7D9",  # light sea blue
    "贵族紫": "7851A9",  # royal purple
    "汽水": "7FD0EE",  # soda
    "玫瑰灰褐": "905D5D",  # rose taupe
    "苹果糖": "E8141E",  # candy apple
    "深绿": "1F6B3A",  # dark green
    "深卡其": "BDB76B",  # dark khaki
    "汉蓝蓝": "3F60C8",  # Han blue, deeper
    "牛奶巧克力": "84563C",  # milk chocolate
    "肉粉": "F2AFA5",  # flesh pink
    "地平线蓝": "7FB0DA",  # horizon blue
    "纽约粉": "D7837F",  # New York pink
    "砂灰": "B0A898",  # sand grey
    "淡金": "E6C47E",  # pale gold
    "靛蓝": "1F4E8C",  # indigo
    "青瓷": "9ED6A8",  # celadon
    "抹茶牛奶": "B8CC8A",  # matcha latte
    "罂粟红": "E23D28",  # poppy red
    "幽灵白": "F8F8FF",  # ghost white
    "萨克斯灰": "8C98A8",  # saxe grey
    "鲜青": "00C8E0",  # vivid cyan
    "樱桃红": "D01E3C",  # cherry red
    "芥末": "D9A820",  # mustard
    "游戏灰": "9A9AA4",  # console grey
    "仿古铜": "80692C",  # antique bronze
    "灰海军蓝": "4A5A7A",  # grey navy
    "薄荷": "6FD8A8",  # mint
    "覆盆子": "E30B5C",  # raspberry
    "暗祖母绿": "0B6B4A",  # dark emerald
    "铬黄": "FFA700",  # chrome yellow
    "灰蓝": "6A87A8",  # grey blue
    "桃橙": "FFA46B",  # peach orange
    "桃色": "FFC3A0",  # peach
    "深鲑鱼": "E9967A",  # dark salmon
    "深天蓝": "14AEEF",  # deep sky blue
    "亨特绿": "3A6B40",  # hunter green
    "竹绿": "6BA55A",  # bamboo green
    "薰衣草紫": "9678B6",  # lavender purple
    "马鞍棕": "8B4513",  # saddle brown
    "美国玫瑰": "F0143E",  # American rose
    "蓝色球": "3A6FE0",  # blue ball
    "淡玛瑙": "D99C8C",  # pale agate
    "墨绿": "1E4D3A",  # ink green
    "淡红": "F08C8C",  # pale red
    "鸭绿": "0E7C7B",  # duck green
    "土壤": "7A5232",  # soil
    "宝石蓝": "1E50C8",  # sapphire
    "红土": "B0503A",  # red clay
    "青瓷绿": "86C3A0",  # celadon green
    "三叶草绿": "3AA84A",  # clover green
    "薰衣草玫瑰": "F09AD8",  # lavender rose
    "青金石": "26619C",  # lapis lazuli
    "浅橙": "FFB870",  # light orange
    "西班牙红": "E60026",  # Spanish red
    "鲜绿": "3CD23C",  # vivid green
    "甜美蓝": "7DB2F2",  # sweet blue
    "暗紫": "4A2060",  # dark purple
    "碧蓝": "1FA3C8",  # jade blue
    "香蕉": "FFE45C",  # banana
    "罗宾蛋蓝": "3CC6C8",  # robin egg blue
    "秘鲁": "CD853F",  # Peru
    "卡特里斯绿": "8AE62A",  # chartreuse
    "珍珠": "E8E2D4",  # pearl
}

# Base colours the levels are mixed from: bright, saturated and easy to tell apart, plus white, a few
# deep tones and light tints, without which pastel and dark names could not be reached.
PALETTE = [
    "FF1F3D",  # crimson
    "FF3B30",  # red
    "FF6A1F",  # vermilion
    "FF9F1C",  # orange
    "FFCC1A",  # sunflower
    "FFF23A",  # lemon
    "A8E02A",  # lime
    "2ECC40",  # green
    "00A86B",  # jade
    "14C8C0",  # turquoise
    "2FA8F5",  # sky
    "2F5BEA",  # blue
    "0A3CFF",  # cobalt
    "4A2FD6",  # ultramarine
    "8A3FE8",  # violet
    "6B00FF",  # electric violet
    "C23BE0",  # orchid
    "F0289A",  # magenta
    "FF3DE0",  # fuchsia
    "FF6FAE",  # pink
    "FFFFFF",  # white
    "FFB3D1",  # light pink
    "FFE08A",  # butter
    "9FF0D8",  # mint
    "A8D8FF",  # baby blue
    "CDB4FF",  # lilac
    "FFC49A",  # apricot
    "1C2A66",  # navy
    "2B2B33",  # ink
    "7A3E1D",  # chocolate
    "1F6B3A",  # forest
    "7A1538",  # burgundy
    "4A1F7A",  # deep purple
]
# A third colour has to read as a colour of its own in the glass: neither white nor ink.
THIRD_PALETTE = [h for h in PALETTE if h not in ("FFFFFF", "2B2B33")]


# ---- colour arithmetic ------------------------------------------------------------------------------

def HexToRgb(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def RgbToHex(rgb):
    return "".join("%02X" % int(round(min(max(v, 0.0), 1.0) * 255.0)) for v in rgb)


def Mix(colors, ratios):
    total = float(sum(ratios))
    return tuple(sum(c[ch] * r for c, r in zip(colors, ratios)) / total for ch in range(3))


def Chebyshev(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def NearestOnSegment(a, b, target, tMax=1.0):
    """Smallest per-channel distance from target to any mix t * a + (1 - t) * b, t in 0 ... tMax.

    The distance is the largest of six lines in t, so its minimum lies at an end of the segment or
    where two of those lines cross."""
    lines = []
    for ch in range(3):
        slope, offset = a[ch] - b[ch], b[ch] - target[ch]
        lines += [(slope, offset), (-slope, -offset)]
    ts = [0.0, tMax]
    for p in range(len(lines)):
        for q in range(p + 1, len(lines)):
            ds = lines[p][0] - lines[q][0]
            if ds != 0:
                t = (lines[q][1] - lines[p][1]) / ds
                if 0.0 < t < tMax:
                    ts.append(t)
    return min(max(s * t + o for s, o in lines) for t in ts)


def ToLab(rgb):
    def Linear(v):
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4

    r, g, b = (Linear(v) for v in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def F(t):
        return t ** (1.0 / 3.0) if t > 216.0 / 24389.0 else (24389.0 / 27.0 * t + 16.0) / 116.0

    fx, fy, fz = F(x), F(y), F(z)
    return (116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz))


def DeltaE2000(lab1, lab2):
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    cBar7 = ((c1 + c2) / 2.0) ** 7
    g = 0.5 * (1 - math.sqrt(cBar7 / (cBar7 + 25.0 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360.0
    dLp, dCp = l2 - l1, c2p - c1p
    if c1p * c2p == 0:
        dhp = 0.0
    elif abs(h2p - h1p) <= 180:
        dhp = h2p - h1p
    elif h2p - h1p > 180:
        dhp = h2p - h1p - 360
    else:
        dhp = h2p - h1p + 360
    dHp = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dhp / 2))
    lBar, cBarP = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        hBar = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hBar = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hBar = (h1p + h2p + 360) / 2
    else:
        hBar = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hBar - 30)) + 0.24 * math.cos(math.radians(2 * hBar))
         + 0.32 * math.cos(math.radians(3 * hBar + 6)) - 0.20 * math.cos(math.radians(4 * hBar - 63)))
    sl = 1 + 0.015 * (lBar - 50) ** 2 / math.sqrt(20 + (lBar - 50) ** 2)
    sc = 1 + 0.045 * cBarP
    sh = 1 + 0.015 * cBarP * t
    dTheta = 30 * math.exp(-(((hBar - 275) / 25) ** 2))
    cBarP7 = cBarP ** 7
    rt = -2 * math.sqrt(cBarP7 / (cBarP7 + 25.0 ** 7)) * math.sin(math.radians(2 * dTheta))
    return math.sqrt((dLp / sl) ** 2 + (dCp / sc) ** 2 + (dHp / sh) ** 2 + rt * (dCp / sc) * (dHp / sh))


def ColorDistance(rgb1, rgb2):
    return DeltaE2000(ToLab(rgb1), ToLab(rgb2))


# ---- the shape of the game --------------------------------------------------------------------------

def Tier(group):
    """0: first steps, 1: learning, 2: middle game, 3: late game."""
    if group < 2:
        return 0
    if group < 10:
        return 1
    if group < 25:
        return 2
    return 3


PAIR_SUM = [3, 5, 8, 10]
TRIPLE_SUM = [7, 7, 8, 10]
BONUS_SUM = [3, 3, 5, 5]
# Early levels want bases that are far apart; later ones may sit closer.
BASE_SEPARATION = [40.0, 40.0, 30.0, 30.0]


def PairRatios(maxSum):
    return [(a, s - a) for s in range(2, maxSum + 1) for a in range(1, s) if math.gcd(a, s - a) == 1]


def TripleRatios(maxSum):
    out = []
    for total in range(3, maxSum + 1):
        for c in range(1, total - 1):
            if c / total > MAX_THIRD_SHARE:
                continue
            for a in range(1, total - c):
                b = total - c - a
                if math.gcd(math.gcd(a, b), c) == 1:
                    out.append((a, b, c))
    return out


def RatioPenalty(ratios, tier):
    """Steers the curve: simple ratios early, subtler ones later (in CIEDE2000 units)."""
    pair = sorted(ratios[:2])
    plain = 0 if pair == [1, 1] else 1 if pair == [1, 2] else 2
    if tier <= 1:
        return 0.8 * plain
    if tier == 2:
        return [2.0, 0.8, 0.0][plain]
    return [3.0, 1.5, 0.0][plain]


def GroupModes(group):
    """Modes of the five stage rows of a group (the bonus row is always plain)."""
    modes = [""] * (GROUP - 1)
    if group * GROUP >= NAMED_ROWS:
        return modes
    collection = (group - FIRST_COLLECTION_GROUP) // COLLECTION_EVERY
    if group >= FIRST_COLLECTION_GROUP and (group - FIRST_COLLECTION_GROUP) % COLLECTION_EVERY == 0 \
            and collection < COLLECTION_COUNT:
        modes[[2, 4, 1, 3, 0][collection % 5]] = "ob"
    prefilled = group == 2 or (group >= 6 and group % 2 == 0) or group >= 24
    piped = group == 4 or (group >= 9 and group % 3 == 0) or (group >= 30 and group % 2 == 1)
    for mode, wanted, start in (("-", prefilled, (group * 3 + 1) % 5), ("x", piped, (group * 2 + 3) % 5)):
        if not wanted:
            continue
        for step in range(5):
            slot = (start + step) % 5
            if modes[slot] == "":
                modes[slot] = mode
                break
    return modes


def RowPlan(index):
    group, slot = divmod(index, GROUP)
    if slot == BONUS_SLOT:
        return "bonus", ""
    return "stage", GroupModes(group)[slot]


# ---- search -----------------------------------------------------------------------------------------

PALETTE_RGB = [HexToRgb(h) for h in PALETTE]
PALETTE_LAB = [ToLab(c) for c in PALETTE_RGB]
THIRD_INDICES = [PALETTE.index(h) for h in THIRD_PALETTE]
SEPARATION = [[DeltaE2000(p, q) for q in PALETTE_LAB] for p in PALETTE_LAB]


def MixNeeded(colors, ratios, mix):
    """Leaving out either poured colour (the first two) must miss the target; on a third-colour row
    that holds for any amount of the third colour from none to twice its share."""
    if len(colors) == 2:
        return all(Chebyshev(c, mix) > MIX_NEEDED for c in colors)
    thirdShare = 2.0 * ratios[2] / sum(ratios)
    return all(NearestOnSegment(colors[2], colors[1 - k], mix, thirdShare) > MIX_NEEDED for k in (0, 1))


def Candidates(target, ratioSets, third, separation):
    """Cheap first pass: the combinations whose bases are far enough apart and whose mix a single
    poured colour cannot reach, nearest first by RGB distance to the named look."""
    out = []
    n = len(PALETTE_RGB)
    for i in range(n):
        a = PALETTE_RGB[i]
        for j in range(i + 1, n):
            if SEPARATION[i][j] < separation:
                continue
            b = PALETTE_RGB[j]
            thirds = [k for k in THIRD_INDICES if SEPARATION[i][k] >= separation and SEPARATION[j][k] >= separation]
            for ratios in ratioSets:
                ra, rb = ratios[0], ratios[1]
                if third:
                    rc = ratios[2]
                    total = float(ra + rb + rc)
                    base = [a[ch] * ra + b[ch] * rb for ch in range(3)]
                    mixes = [((base[0] + PALETTE_RGB[k][0] * rc) / total, (base[1] + PALETTE_RGB[k][1] * rc) / total,
                              (base[2] + PALETTE_RGB[k][2] * rc) / total, (i, j, k)) for k in thirds]
                else:
                    total = float(ra + rb)
                    mixes = [((a[0] * ra + b[0] * rb) / total, (a[1] * ra + b[1] * rb) / total,
                              (a[2] * ra + b[2] * rb) / total, (i, j))]
                for r, g, bl, bases in mixes:
                    # Pouring only one of the two buttons' colours must miss (the full test follows).
                    if max(abs(a[0] - r), abs(a[1] - g), abs(a[2] - bl)) <= MIX_NEEDED:
                        continue
                    if max(abs(b[0] - r), abs(b[1] - g), abs(b[2] - bl)) <= MIX_NEEDED:
                        continue
                    d = (r - target[0]) ** 2 + (g - target[1]) ** 2 + (bl - target[2]) ** 2
                    out.append((d, bases, ratios))
    return heapq.nsmallest(3000, out)


def Choose(look, ratioSets, third, tier, recent, separation):
    target = HexToRgb(look)
    targetLab = ToLab(target)
    best = None
    valid = 0
    for _, bases, ratios in Candidates(target, ratioSets, third, separation):
        if valid >= 400:
            break  # ranked by RGB distance, so the best fits are among the first valid ones
        colors = [PALETTE_RGB[k] for k in bases]
        mix = Mix(colors, ratios)
        if not MixNeeded(colors, ratios, mix):
            continue
        valid += 1
        distance = DeltaE2000(targetLab, ToLab(mix))
        score = distance + RatioPenalty(ratios, tier) + (3.0 if frozenset(bases) in recent else 0.0)
        if best is None or score < best[0]:
            best = (score, distance, bases, ratios, mix)
    if best is None:
        raise SystemExit("no mix found for %s" % look)
    return best


def Background(index, shown):
    """A light pastel of the target's hue that stands apart from every colour shown on it."""
    h, l, s = colorsys.rgb_to_hls(*shown[0])
    if s < 0.15 or l < 0.08 or l > 0.97:
        h = [0.58, 0.12, 0.40, 0.92, 0.70][index % 5]  # near-grey targets: any calm hue will do
    tints = [(h, 0.93, 0.60), (h, 0.90, 0.55), (h + 0.5, 0.92, 0.55), (h + 0.5, 0.87, 0.50),
             (h, 0.84, 0.45), (h + 0.5, 0.82, 0.50), (h + 0.5, 0.76, 0.45), (h, 0.76, 0.40)]
    best = None
    for hue, light, sat in tints:
        rgb = colorsys.hls_to_rgb(hue % 1.0, light, sat)
        rgb = HexToRgb(RgbToHex(rgb))
        contrast = min(ColorDistance(rgb, c) for c in shown)
        if contrast >= BACKGROUND_CONTRAST:
            return RgbToHex(rgb), contrast
        if best is None or contrast > best[1]:
            best = (RgbToHex(rgb), contrast)
    return best


def LookOf(index):
    return NAME_RGB[NAMES[index]] if index < NAMED_ROWS else EXTRA_LOOKS[index - NAMED_ROWS]


def Build():
    rows, report = [], []
    recent = []
    collection = 0
    for index in range(ROW_COUNT):
        kind, mode = RowPlan(index)
        tier = Tier(index // GROUP)
        third = mode in ("-", "x")
        if kind == "bonus":  # a breather: easy ratios whatever the stage of the game
            ratioSets, curve = PairRatios(BONUS_SUM[tier]), 0
        elif third:
            ratioSets, curve = TripleRatios(TRIPLE_SUM[tier]), tier
        else:
            ratioSets, curve = PairRatios(PAIR_SUM[tier]), tier
        _, distance, bases, ratios, mix = Choose(LookOf(index), ratioSets, third, curve, recent, BASE_SEPARATION[tier])
        recent = (recent + [frozenset(bases)])[-3:]
        shown = [HexToRgb(RgbToHex(mix))] + ([HexToRgb(h) for h in TUTORIAL_LOOKS] if index == 0 else [])
        background, contrast = Background(index, shown)
        order = 0
        if mode == "ob":
            collection += 1
            order = collection
        colors = [PALETTE[k] for k in bases]
        rows.append({
            "index": index,
            "backgroundcolor": background,
            "colorname": NAMES[index] if index < NAMED_ROWS else FALLBACK_NAME,
            "mode": mode,
            "color_1": colors[0],
            "ratio_1": ratios[0],
            "color_2": colors[1],
            "ratio_2": ratios[1],
            "color_3": colors[2] if third else "",
            "ratio_3": ratios[2] if third else 0,
            "order": order,
        })
        report.append((index, rows[-1]["colorname"], LookOf(index), RgbToHex(mix), distance,
                       Chebyshev(HexToRgb(LookOf(index)), mix), ratios, mode, kind, contrast))
    return rows, report


def Render(rows):
    lines = ["{", '  "SheetName": %s,' % json.dumps(SHEET_NAME), '  "WorksheetName": %s,' % json.dumps(WORKSHEET_NAME),
             '  "dataArray": [']
    body = ["    " + json.dumps(row, ensure_ascii=False, separators=(", ", ": ")) for row in rows]
    lines.append(",\n".join(body))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def PrintReport(report):
    for index, name, look, mix, distance, cheb, ratios, mode, kind, contrast in report:
        print("%3d %-8s %-2s %-5s look %s mix %s dE %5.1f max|d| %3d ratio %-9s bg dE %4.1f" % (
            index, name, mode, kind, look, mix, distance, round(cheb * 255), ":".join(map(str, ratios)), contrast))
    named = [r for r in report if r[0] < NAMED_ROWS]
    worst = max(named, key=lambda r: r[4])
    worstCheb = max(named, key=lambda r: r[5])
    print("worst CIEDE2000 %.1f at %d %s; mean %.1f" % (worst[4], worst[0], worst[1], sum(r[4] for r in named) / len(named)))
    print("worst channel difference %d/255 at %d %s" % (round(worstCheb[5] * 255), worstCheb[0], worstCheb[1]))
    usage = {}
    for r in report:
        key = ":".join(map(str, sorted(r[6][:2]))) + (":%d" % r[6][2] if len(r[6]) == 3 else "")
        usage[key] = usage.get(key, 0) + 1
    print("ratios:", ", ".join("%s x%d" % kv for kv in sorted(usage.items(), key=lambda kv: -kv[1])))
    modes = {}
    for r in report:
        modes[r[7] or "plain"] = modes.get(r[7] or "plain", 0) + 1
    print("modes:", modes)
    print("lowest background contrast %.1f" % min(r[9] for r in report))


def main():
    parser = argparse.ArgumentParser(description="Build the stage table.")
    parser.add_argument("--check", action="store_true", help="compare with the committed table instead of writing")
    parser.add_argument("--report", action="store_true", help="print every level's fit")
    args = parser.parse_args()
    rows, report = Build()
    text = Render(rows)
    if args.report:
        PrintReport(report)
    if args.check:
        try:
            with open(OUTPUT, encoding="utf-8") as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        print("up to date" if same else "out of date: run scripts/gen_stages.py")
        return 0 if same else 1
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
