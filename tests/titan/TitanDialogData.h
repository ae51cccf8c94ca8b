#pragma once

// The titan's dialogs' own texts and game database: the hero of the rules' fixture with icons and
// texts, and exchange goods priced in scrolls ("num") with their buy limits ("condition").
inline const char* const kTitanDialogTexts =
    "E000000=Something went wrong\n"
    "70000001=Not enough scrolls\n"
    "70000008=Bought\n"
    "70000009=Nothing left to buy\n"
    "70000010=DPS {0}\n"
    "70000013=Tap {0}\n"
    "70000012=While you were away\n"
    "70000014=Learned\n"
    "70000015=Buff learned\n"
    "70000016=The skill's level is too low\n"
    "70000017=Not enough light balls\n"
    "70000019=Top level\n"
    "70000020=Not open yet\n"
    "skill_a=Strike\nskill_a_d=Hits harder\nbuff_a=Edge\nbuff_a_d=Adds five\n"
    "box=Scroll box\nbox_d=A box of scrolls\n";

// Goods: 2700001 costs more scrolls than the player has, 2700002 is bought out, 2700003 names no
// count with its item, 2700004 can be bought twice.
inline const char* const kTitanDialogDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<tables>
  <Group id="Titan">
    <ItemSpec id="26000001" times="2" singlenum="3" singleblood="50" icon="orc" supply="4" bossblood="500"
      bossicon="ogre" bosssupply="40" bosstime="30" reward="1;10" reward2="2;10|1;10" reward3="1;5"
      bossreward="2;30|5;70"/>
  </Group>
  <Group id="titan_set">
    <ItemSpec id="2600000" k1="1" k2="2"/>
    <ItemSpec id="2810001" hung_harm="100" point_harm="20" skill="2820001;2820002"/>
    <ItemSpec id="2820001" type="1" maxlevel="3" price="100;200;300" harm="10;20;30" buffid="2830001;1|2830002;3"
      condition="" icon="skill_1" name="skill_a" description="skill_a_d"/>
    <ItemSpec id="2820002" type="2" maxlevel="10" price="50;60" harm="5;6" buffid="" condition="2820001;2"
      icon="skill_2"/>
    <ItemSpec id="2830001" type="1" effect="5" price="500" icon="buff_1" name="buff_a" description="buff_a_d"/>
    <ItemSpec id="2830002" type="2" effect="2" price="900" icon="buff_2"/>
  </Group>
  <Group id="TitanItemExchange">
    <ItemSpec id="2700001" item="8000001;1" num="30" condition="3"/>
    <ItemSpec id="2700002" item="8000001;5" num="5" condition="1"/>
    <ItemSpec id="2700003" item="8000001" num="1" condition="5"/>
    <ItemSpec id="2700004" item="8000001;2" num="3" condition="2"/>
  </Group>
  <Group id="goods">
    <ItemSpec id="8000001" name="box" description="box_d" icon="scroll_box" color="2" type="1"/>
  </Group>
</tables>
)";
