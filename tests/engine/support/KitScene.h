// A screen of the shared kit's baked art, for tests that look at whole frames.
#pragma once

namespace engine::tests {

/// A screen made of the shared kit's baked art: backdrop, a nine-sliced popup with its ribbon, buttons, a
/// filled bar, a radial timer and a masked list.
inline constexpr const char* kKitScene = R"(
  <Node name="KitScene" stretch="0">
    <Camera background="#4FC3F7"/>
    <Image name="sky" sprite="Backdrop/sky" stretch="0"/>
    <Image name="sun" sprite="Backdrop/sun" nativeSize="true" anchor="top-right" pos="-200,-260"/>
    <Image sprite="Backdrop/cloud_1" nativeSize="true" anchor="top-left" pos="260,-240"/>
    <Image sprite="Backdrop/hills" nativeSize="true" anchor="bottom" pivot="bottom"/>
    <Image name="dim" color="#00000066" stretch="0"/>
    <Image name="panel" sprite="Kit/panel" size="880,1100">
      <Image name="ribbon" sprite="Kit/ribbon_green" anchor="top" pos="0,-10" size="640,170">
        <Text name="title" text="Level 12" style="RibbonLabel" stretch="30"/>
      </Image>
      <Text name="note" text="Clear the board to win <color=#FF9F1C>250</color> gold!" style="Body"
            pos="0,360" size="760,80"/>
      <Image name="track" sprite="Kit/track" pos="0,260" size="700,56">
        <Image name="fill" sprite="Kit/fill_green" fill="left" fillAmount="0.6" stretch="6"/>
      </Image>
      <Image name="timer" sprite="Kit/circle" color="#FFD23F" fill="top" radial="true" fillAmount="0.7"
             pos="-220,60" size="160,160"/>
      <Image name="switch" sprite="Kit/switch_on" pos="180,60" size="180,84"/>
      <Node name="list" pos="0,-170" size="700,220">
        <Add type="RectMask"/>
        <Image sprite="Kit/inset" stretch="0"/>
        <Repeat count="4" var="i">
          <Image sprite="Kit/card_blue" pos="${i * 230 - 230},0" size="200,180"/>
        </Repeat>
      </Node>
      <Image name="play" sprite="Kit/button_green" pos="-200,-430" size="340,150">
        <Text text="Play" style="ButtonLabel" stretch="20"/>
      </Image>
      <Image name="ad" sprite="Kit/button_orange" pos="200,-430" size="340,150">
        <Text text="x2" style="ButtonLabel" stretch="20"/>
        <Image sprite="Kit/play_badge" nativeSize="true" anchor="top-right" pos="-20,10"/>
      </Image>
      <Image name="home" sprite="Kit/button_grey" grey="true" anchor="top-right" pos="-60,-60" size="110,110"/>
    </Image>
  </Node>)";

}  // namespace engine::tests
